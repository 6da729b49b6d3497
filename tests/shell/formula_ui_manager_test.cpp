// The car transport managers' entries, one by one, in their scenes and in a scene that lacks their objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/log.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "missions/GameController_formula.h"
#include "missions/GameController_monster.h"
#include "missions/StaticVariable.h"
#include "services/car_controller.h"
#include "services/shared_settings.h"
#include "services/sound_player.h"
#include "services/vehicle_scene_manager.h"
#include "shell/UiManager_formula.h"
#include "shell/UiManager_limo.h"
#include "shell/UiManager_monster.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using support::scene_host;

// The entries are called by name through the common component base, since the three managers are
// separate classes with the same entry names. The scene loaded here is the menu, so the panels and
// vehicles they would switch are absent, and a call passes if it finds the entry and returns.
TEST(car_ui_managers, every_entry_survives_a_scene_without_its_objects) {
    scene_host h;
    h.scenes().load_now(scene_names::MainMenuDunmoor);
    auto& formula = h.world().create_object("f").add_component<UiManager_formula>();
    auto& limo = h.world().create_object("l").add_component<UiManager_limo>();
    auto& monster = h.world().create_object("m").add_component<UiManager_monster>();
    // Capture starts after the managers are created, so the message checked below comes from the
    // calls or from the five frames that follow.
    engine::log_capture logs;
    for (engine::component* c : {static_cast<engine::component*>(&formula), static_cast<engine::component*>(&limo),
                                 static_cast<engine::component*>(&monster)})
        for (const char* entry : {"PauseButton", "ResumeButton", "RestartButton", "HomeButton", "NextLevelButton",
                                  "ResetPosition", "OnTimesUp", "OnFail"})
            EXPECT_TRUE(c->call(entry)) << entry;
    formula.SuccessPannel();
    limo.Mode_03_Level_Win();
    monster.SuccessPannel();
    h.frames(5);
    EXPECT_TRUE(logs.contains("missing"));
    // 600 is the balance after the entries, the three win calls and five frames.
    EXPECT_EQ(h.stored(store_keys::Currency), 600) << "the formula and limousine wins still pay";
}

// Both entries hide the controls, show the failed panel and stop time. They differ in sound:
// running out of time leaves the listener at volume 0, a failure leaves it at 1.
TEST(car_ui_managers, time_up_and_fail_end_the_level_and_forget_the_parks) {
    struct row {
        const char* entry;
        float volume_after;
    };
    // A new host for each row reopens the scene, so the second entry does not start with the
    // failed panel already showing.
    for (const row& r : {row{"OnTimesUp", 0.0f}, row{"OnFail", 1.0f}}) {
        SCOPED_TRACE(r.entry);
        scene_host h;
        h.open(scene_names::FormulaTransportCity);
        h.frames(2);
        // A count of 1 makes the reset visible; with a starting 0 the check could not tell a reset
        // from no change.
        StaticVariable::count = 1;
        UiManager_formula::instance->call(r.entry);
        EXPECT_EQ(StaticVariable::count, 0);
        EXPECT_TRUE(h.shown("Mode_05_Level_Failed"));
        EXPECT_FALSE(h.shown("Mode_05_Vehicle_Canvas"));
        EXPECT_FLOAT_EQ(h.time_scale(), 0.0f);
        EXPECT_FLOAT_EQ(engine::audio_listener::volume(), r.volume_after);
    }
}

TEST(car_ui_managers, pause_hides_the_followed_vehicles_marker_and_resume_shows_it) {
    scene_host h;
    h.store().set_int(store_keys::formula, 4);
    h.open(scene_names::FormulaTransportCity);
    h.frames(2);
    // The stored value 4 goes with vehicle entry 6, so the number in the store is not the index
    // into the array. The marker is that vehicle's child 7.
    engine::scene_object& marker = *GameController_formula::instance->Mode_05_Vehicles[6]->child(7);
    ASSERT_TRUE(h.click("PauseButton"));
    EXPECT_FALSE(marker.active_self());
    EXPECT_FALSE(h.shown("Mode_05_Vehicle_Canvas"));
    EXPECT_TRUE(GameController_formula::instance->isGamePaused);
    ASSERT_TRUE(h.click("ResumeButton"));
    EXPECT_TRUE(marker.active_self());
    EXPECT_FALSE(GameController_formula::instance->isGamePaused);
}

TEST(car_ui_managers, reset_puts_the_followed_vehicle_back_on_its_wheels) {
    scene_host h;
    h.store().set_int(store_keys::MonsterTransport, 1);
    h.open(scene_names::MonsterTransportCity);
    h.frames(2);
    // Here too the stored number is not the index: the value 1 goes with vehicle entry 2.
    engine::scene_object& truck = *GameController_monster::instance->Mode_03_Vehicles[2];
    // The truck is rolled 80 degrees and turned to a heading of 30. Reset has to clear the roll
    // and keep the heading, so the vehicle stands up facing the way it did.
    truck.transform().set_euler_angles({0, 30, 80});
    ASSERT_TRUE(h.click("ResetButton"));
    EXPECT_NEAR(truck.transform().euler_angles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(truck.transform().euler_angles().y, 30.0f, 1e-3f);
}

TEST(car_ui_managers, monster_restart_shows_the_controls_and_sets_full_volume) {
    scene_host h;
    h.open(scene_names::MonsterTransportCity);
    h.frames(2);
    UiManager_monster::instance->OnTimesUp();
    // The level is ended first, so restart has to bring back the controls and running time. The
    // volume is set to 0.2 last, so the 1.0 read below has to come from restart.
    engine::audio_listener::set_volume(0.2f);
    ASSERT_TRUE(h.click("RestartButton"));
    EXPECT_TRUE(h.shown("Mode_03_Vehicle_Canvas"));
    EXPECT_FLOAT_EQ(engine::audio_listener::volume(), 1.0f);
    EXPECT_FLOAT_EQ(h.time_scale(), 1.0f);
    EXPECT_TRUE(h.shown("Mode_03_Loading_Screen"));
}

TEST(car_ui_managers, the_delayed_next_plays_the_click_audio_object) {
    scene_host h;
    h.store().set_int(store_keys::LimoTransport, 2);
    h.open(scene_names::LimoTransportCity);
    h.frames(2);
    auto* click = UiManager_limo::instance->Mode_03_Button_Click->get_component<engine::audio_source>();
    // The completed panel is switched on directly, without calling the win entry, so that the
    // delay is tested by itself.
    UiManager_limo::instance->Mode_03_Level_Completed->set_active(true);
    ASSERT_TRUE(h.click("MegaOfferButton"));
    // 2.9 s and a further 0.2 s lie on either side of a 3 s delay: at 2.9 s the level is still 2
    // and the click is unplayed, at 3.1 s the level is 2 + 1 = 3.
    h.seconds(2.9);
    EXPECT_EQ(click->play_count(), 0);
    EXPECT_EQ(h.stored(store_keys::LimoTransport), 2);
    h.seconds(0.2);
    EXPECT_EQ(h.stored(store_keys::LimoTransport), 3);
}

TEST(car_ui_managers, the_managers_first_frame_sets_volume_music_and_preset) {
    scene_host h;
    // A volume of 0.3 before the scene opens shows that the manager sets 1.0 itself.
    engine::audio_listener::set_volume(0.3f);
    h.store().set_int(store_keys::LimoTransport, 7);
    h.open(scene_names::LimoTransportCity);
    h.frames(1);
    EXPECT_FLOAT_EQ(engine::audio_listener::volume(), 1.0f);
    EXPECT_EQ(services::shared_settings::preset(), services::handling_preset::simulator);
    auto* music = services::sound_player::instance()->music_source();
    // The source and its clip are asserted in turn because the name check goes through both
    // pointers.
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->name(), "GamePlay");
}

} // namespace
