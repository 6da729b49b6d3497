// Formula levels played through the frame loop by the built-in player: the park, the hand-over, the win.
#include <gtest/gtest.h>

#include "players/autopilot.h"
#include "engine/app/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/ui_text.h"
#include "missions/GameController_formula.h"
#include "missions/StaticVariable.h"
#include "services/car_controller.h"
#include "services/vehicle_scene_manager.h"
#include "shell/UiManager_formula.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"
#include "support/vehicle_moves.h"

namespace {

using support::scene_host;

// Looked up through the controller's instance on each call, so the result belongs to the scene now
// loaded. Call it only after play(), and with an index the level scene's list holds.
engine::scene_object& vehicle(int n) {
    return *GameController_formula::instance->Mode_05_Vehicles[static_cast<std::size_t>(n)].get();
}
engine::scene_object& park_point(int n) {
    return *GameController_formula::instance->Mode_05_Park_Positons[static_cast<std::size_t>(n)].get();
}
// A park is recognised by its effect on physics: the vehicle's rigid body turns kinematic. The
// tests wait on this instead of on a position.
bool frozen(int n) { return vehicle(n).get_component<engine::rigid_body>()->is_kinematic(); }
// Null while no vehicle is active, so a wait that compares the result with &vehicle(n) just keeps
// running frames.
engine::scene_object* player_vehicle() {
    auto* car = services::vehicle_scene_manager::current().active_player_vehicle();
    return car != nullptr ? &car->object() : nullptr;
}

struct formula_level : ::testing::Test {
    scene_host h{support::first_start::skipped}; // no unlock counters stored: they read as the levels write them
    // The level key must be stored before the scene opens, because the level is chosen from it.
    // The driver is added after, into the world that the scene now fills.
    void play(int level) {
        h.store().set_int(store_keys::formula, level);
        h.open(scene_names::FormulaTransportCity);
        h.world().create_object("Autopilot").add_component<players::autopilot>();
    }
    // Game time, which follows the time scale, unlike the unscaled clock. Differences between two
    // readings measure the level's own delays.
    double now() const { return h.world().time().time; }
};

TEST_F(formula_level, a_one_vehicle_level_is_won_by_its_park_and_pays_out_five_seconds_later) {
    // A balance that isn't zero shows that the payout is added to it: 1000 + 300 = 1300.
    h.store().set_int(store_keys::Currency, 1000);
    play(3); // level 3: vehicle 5 alone
    h.frames(1);
    ASSERT_EQ(player_vehicle(), &vehicle(5));
    EXPECT_TRUE(h.shown("PauseButton"));
    EXPECT_TRUE(h.shown("Mode_05_Vehicle_Canvas"));

    // The wait ends on the first frame that finds the vehicle frozen, so the time read next is the
    // park's to within a frame.
    ASSERT_TRUE(h.run_until([] { return frozen(5); }, 30));
    const double parked_at = now();
    auto* car = vehicle(5).get_component<services::car_controller>();
    EXPECT_FALSE(car->enabled());
    EXPECT_FALSE(car->can_control());
    EXPECT_LT(support::flat_distance(vehicle(5).transform().position(), park_point(5).transform().position()), 3.5f)
        << "stopped on its park point";
    EXPECT_EQ(StaticVariable::count, 0) << "the win sets the count back";
    EXPECT_FALSE(h.shown("Mode_05_Vehicle_Canvas")) << "the win hides the driving controls";
    EXPECT_TRUE(h.shown("Mode_05_Cam_Rotate_3"));
    // Progress is written at the park, with "_formula" 3 and nothing stored before.
    EXPECT_EQ(h.stored(store_keys::UnlockedLevels_formula, -1), 4);
    // The fallback of -1 keeps a key that was never written apart from one stored as 0.
    EXPECT_EQ(h.stored(store_keys::Unlocked_Levels_formula_Car, -1), 5);
    EXPECT_EQ(h.stored(store_keys::Mode05LevelComplted, -1), 2) << "once at the park, once for the win";
    EXPECT_EQ(h.stored(store_keys::Currency), 1000);

    const engine::vec3 stand = vehicle(5).transform().position();
    {
        // The capture lives only for this second, so the message must come from the hand-over that
        // follows the park and not from the level's start.
        engine::log_capture logs;
        h.seconds(1.0);
        EXPECT_TRUE(logs.contains("instacne endpointParkPoint_4")) << "the hand-over runs after the winning park too";
    }
    // 1.0 + 3.9 puts this 4.9 s after the park, just short of the payout. The panel then has 0.5 s
    // to appear, and the check on the clock narrows that to 4.95 to 5.05 s.
    h.seconds(3.9);
    EXPECT_FALSE(h.shown("Mode_05_Level_Completed"));
    ASSERT_TRUE(h.run_until([&] { return h.shown("Mode_05_Level_Completed"); }, 0.5));
    EXPECT_NEAR(now() - parked_at, 5.0, 0.05);
    EXPECT_EQ(h.stored(store_keys::Currency), 1300);
    EXPECT_EQ(UiManager_formula::instance->Mode_05_Game_Bonus->text(), "100");
    EXPECT_EQ(UiManager_formula::instance->Mode_05_Time_Bonus->text(), "200");
    EXPECT_EQ(UiManager_formula::instance->Mode_05_Total_Bonus->text(), "300");
    EXPECT_FALSE(h.shown("Formula_Level_3")) << "the level root goes off";
    EXPECT_FLOAT_EQ(h.time_scale(), 0.0f);
    h.frames(1);
    EXPECT_FLOAT_EQ(h.time_scale(), 1.0f) << "the controller's next frame writes 1 again: end panels set no flag";

    // The scale is back at 1, so game time really passes here. A countdown still running would
    // reach its limit and show the failed panel, and a repeated payout would raise the balance
    // above 1300.
    h.seconds(70); // past the level's 60 s limit
    EXPECT_EQ(h.stored(store_keys::Currency), 1300) << "one payout";
    EXPECT_TRUE(engine::vec3::distance(vehicle(5).transform().position(), stand) < 1e-3f) << "stays frozen";
    EXPECT_FALSE(h.shown("Mode_05_Level_Failed")) << "the countdown stopped with the driving controls";
}

TEST_F(formula_level, a_two_vehicle_level_hands_control_over_a_second_after_the_first_park) {
    play(4); // level 4: vehicle 6, then vehicle 7
    h.frames(1);
    ASSERT_EQ(player_vehicle(), &vehicle(6));
    EXPECT_FALSE(park_point(7).active_self());

    ASSERT_TRUE(h.run_until([] { return frozen(6); }, 30));
    const double parked_at = now();
    EXPECT_EQ(StaticVariable::count, 1);
    EXPECT_EQ(player_vehicle(), &vehicle(6)) << "no hand-over yet";
    // The limit of 2 s is only a stop for the wait. The check after it holds the delay to 1 s,
    // give or take 0.05.
    ASSERT_TRUE(h.run_until([] { return player_vehicle() == &vehicle(7); }, 2));
    EXPECT_NEAR(now() - parked_at, 1.0, 0.05);
    EXPECT_TRUE(park_point(7).active_self());
    EXPECT_FALSE(park_point(6).active_self());
    EXPECT_FALSE(vehicle(6).child(7)->active_self()) << "level 4 also hides vehicle 6's marker";
    EXPECT_TRUE(vehicle(7).get_component<services::car_controller>()->can_control());

    // Longer than the 5 s between a win and its panel, so a win wrongly started by the first park
    // would be visible by now.
    h.seconds(6);
    EXPECT_FALSE(h.shown("Mode_05_Level_Completed")) << "one park of two does not win";
    ASSERT_TRUE(h.run_until([] { return frozen(7); }, 30));
    EXPECT_EQ(StaticVariable::count, 0);
    ASSERT_TRUE(h.run_until([&] { return h.shown("Mode_05_Level_Completed"); }, 5.1));
    EXPECT_EQ(h.stored(store_keys::Currency), 300);
}

TEST_F(formula_level, a_pause_between_the_two_parks_keeps_the_first_one_counted) {
    play(0); // level 0: vehicle 0, then vehicle 1
    ASSERT_TRUE(h.run_until([] { return frozen(0); }, 30));
    ASSERT_TRUE(h.run_until([] { return player_vehicle() == &vehicle(1); }, 2));
    // Half a second at 60 frames a second, so the pause falls while vehicle 1 has control and the
    // first park is already counted.
    h.frames(30);

    ASSERT_TRUE(h.click("PauseButton"));
    EXPECT_TRUE(h.shown("Mode_05_Pause_Pannel"));
    EXPECT_EQ(StaticVariable::count, 1);
    const engine::vec3 at_pause = vehicle(1).transform().position();
    h.seconds(3);
    // The pause scales time by a tiny factor and not by zero: three seconds of frames add about
    // 3e-27 s of game time, too little to move the vehicle.
    EXPECT_FLOAT_EQ(h.time_scale(), 1e-27f);
    EXPECT_LT(engine::vec3::distance(vehicle(1).transform().position(), at_pause), 1e-3f) << "held while paused";
    ASSERT_TRUE(h.click("ResumeButton"));
    EXPECT_FALSE(h.shown("Mode_05_Pause_Pannel"));
    EXPECT_TRUE(h.shown("Mode_05_Vehicle_Canvas"));

    // The win needs both parks, so reaching the completed panel proves that the count of 1
    // outlived the pause and the resume.
    ASSERT_TRUE(h.run_until([] { return frozen(1); }, 30));
    ASSERT_TRUE(h.run_until([&] { return h.shown("Mode_05_Level_Completed"); }, 5.1));
    EXPECT_EQ(h.stored(store_keys::Currency), 300);
}

TEST_F(formula_level, level_two_counts_the_vehicle_standing_on_its_point_from_the_start) {
    play(2); // vehicle 3 is driven; vehicle 4 stands parked in the level's root
    h.frames(3);
    EXPECT_TRUE(frozen(4));
    EXPECT_EQ(StaticVariable::count, 1);
    EXPECT_EQ(player_vehicle(), &vehicle(3));
    // One park is already counted, so this one makes two and wins the level with no second drive.
    ASSERT_TRUE(h.run_until([] { return frozen(3); }, 30));
    ASSERT_TRUE(h.run_until([&] { return h.shown("Mode_05_Level_Completed"); }, 5.1));
}

} // namespace
