// The per-level tables of the car transport controllers and park sensors, checked level by level in the real
// scenes: first vehicle, water object, camera, handling preset, and the hand-over one second after a park.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "missions/GameController_formula.h"
#include "missions/GameController_limo.h"
#include "missions/GameController_monster.h"
#include "missions/StaticVariable.h"
#include "missions/transport_levels.h"
#include "services/car_controller.h"
#include "services/follow_camera.h"
#include "services/shared_settings.h"
#include "services/vehicle_scene_manager.h"
#include "shell/UiManager_formula.h"
#include "shell/UiManager_limo.h"
#include "shell/UiManager_monster.h"
#include "shell/scene_names.h"
#include "support/scene_host.h"

namespace {

using services::handling_preset;
using support::scene_host;
using object_list = std::vector<engine::handle<engine::scene_object>>;

// Indexed by level, 0 to 19; the value is a position in the scene's vehicle and park-point lists.
// Numbers are skipped where a level has a second vehicle: level 0 starts in vehicle 0 and hands
// over to 1, so level 1 starts in 2.
constexpr std::array<int, 20> first_vehicle = {0,  2,  3,  5,  6,  7,  10, 11, 12, 14,
                                               16, 17, 19, 21, 23, 24, 26, 27, 29, 30};

// Gives the scene object behind the manager's active controller, so it can be compared straight
// with entries of the controllers' vehicle lists. Null means that no vehicle has been selected,
// which the test of levels without a row relies on.
engine::scene_object* player_vehicle() {
    auto* car = services::vehicle_scene_manager::current().active_player_vehicle();
    return car != nullptr ? &car->object() : nullptr;
}

// Opens the formula scene and plays `level`, whatever the manager drew from the key.
void open_formula(scene_host& h, int level) {
    h.open(scene_names::FormulaTransportCity);
    // Must come after the scene is open, when the manager's instance exists, and before the first
    // frame, in which the controller sets the level up. A write after that frame would come too
    // late for the set-up.
    UiManager_formula::instance->LevelIndex = level;
}

// Each level gets a fresh host, and one frame must be enough for the whole set-up. Vehicle and
// park point share one number in the controller's lists.
TEST(transport_tables, formula_sets_up_each_levels_first_vehicle_water_and_camera) {
    for (int level = 0; level < 20; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        scene_host h;
        open_formula(h, level);
        h.frames(1);
        GameController_formula& game = *GameController_formula::instance;
        engine::scene_object* expected = game.Mode_05_Vehicles[static_cast<std::size_t>(first_vehicle[level])].get();
        EXPECT_EQ(player_vehicle(), expected);
        EXPECT_TRUE(expected->active_self());
        EXPECT_TRUE(expected->child(0)->active_self());
        EXPECT_TRUE(expected->get_component<services::car_controller>()->can_control());
        EXPECT_TRUE(game.Mode_05_Park_Positons[static_cast<std::size_t>(first_vehicle[level])]->active_self());
        EXPECT_EQ(game.Mode_05_Vehicle_Camera->get_component<services::follow_camera>()->player_vehicle(), expected);
        // Level 3 alone uses water 01. Water 02 is expected off there because the scene starts
        // with it off and the set-up doesn't touch it.
        EXPECT_EQ(game.Mode_05_City_Water_01->active_self(), level == 3);
        EXPECT_EQ(game.Mode_05_City_Water_02->active_self(), level != 3) << "level 3 leaves water 02 as it was";
        EXPECT_TRUE(game.Mode_05_Levels[static_cast<std::size_t>(level)]->active_self());
        EXPECT_TRUE(game.Mode_05_Vehicle_Canvas->active_self());
        EXPECT_TRUE(UiManager_formula::instance->Mode_05_Timer->active_self());
        EXPECT_TRUE(UiManager_formula::instance->Mode_05_Pause_Button->active_self());
    }
}

TEST(transport_tables, a_level_without_a_row_sets_up_nothing_but_the_time_scale) {
    // The values lie just below the table, just above its last level 19, and well past it.
    for (int level : {-1, 20, 37}) {
        SCOPED_TRACE(level);
        scene_host h;
        open_formula(h, level);
        h.frames(1);
        EXPECT_EQ(player_vehicle(), nullptr);
        EXPECT_FALSE(GameController_formula::instance->Mode_05_Vehicle_Canvas->active_self());
        EXPECT_FLOAT_EQ(h.time_scale(), 1.0f);
    }
}

// The controllers' own preset writes, with the manager's first frame kept out of the way. A level whose first
// vehicle the scene lacks stops its set-up at the selection, before the preset.
TEST(transport_tables, handling_preset_written_by_the_controllers) {
    // One controller run: the preset is set to `before`, one frame runs, and `after` must be
    // found. Rows that leave out the last field keep the complete vehicle list.
    struct row {
        std::string_view scene;
        int level;
        handling_preset before;
        handling_preset after;
        bool vehicle_missing = false;
    };
    // Level 1 turns fun into simulator in the formula and limousine scenes. Monster level 12 is
    // run from both presets, which tells "left alone" from "set to fun". The last three rows cut
    // the vehicle list: formula level 1 then has entries 0 and 1 only, its vehicle 2 can't be
    // selected, and the preset stays fun.
    const row rows[] = {
        {scene_names::FormulaTransportCity, 1, handling_preset::fun, handling_preset::simulator},
        {scene_names::FormulaTransportCity, 0, handling_preset::fun, handling_preset::fun},
        {scene_names::FormulaTransportCity, 3, handling_preset::fun, handling_preset::fun},
        {scene_names::LimoTransportCity, 1, handling_preset::fun, handling_preset::simulator},
        {scene_names::LimoTransportCity, 7, handling_preset::fun, handling_preset::fun},
        {scene_names::MonsterTransportCity, 0, handling_preset::fun, handling_preset::simulator},
        {scene_names::MonsterTransportCity, 11, handling_preset::fun, handling_preset::simulator},
        {scene_names::MonsterTransportCity, 12, handling_preset::fun, handling_preset::fun},
        {scene_names::MonsterTransportCity, 12, handling_preset::simulator, handling_preset::simulator},
        {scene_names::FormulaTransportCity, 1, handling_preset::fun, handling_preset::fun, true},
        {scene_names::LimoTransportCity, 1, handling_preset::fun, handling_preset::fun, true},
        {scene_names::MonsterTransportCity, 5, handling_preset::fun, handling_preset::fun, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.scene) + " level " + std::to_string(r.level) +
                     (r.vehicle_missing ? " without its vehicle" : ""));
        scene_host h;
        h.open(r.scene);
        // Cut the vehicle list just before the level's first vehicle.
        const auto cut = static_cast<std::size_t>(first_vehicle[static_cast<std::size_t>(r.level)]);
        // The controller still takes the level from the disabled manager's field. The last branch
        // treats any other scene name as the monster one, so a row for a new scene needs a branch
        // of its own.
        if (r.scene == scene_names::FormulaTransportCity) {
            UiManager_formula::instance->LevelIndex = r.level;
            UiManager_formula::instance->set_enabled(false);
            if (r.vehicle_missing) GameController_formula::instance->Mode_05_Vehicles.resize(cut);
        } else if (r.scene == scene_names::LimoTransportCity) {
            UiManager_limo::instance->LevelIndex = r.level;
            UiManager_limo::instance->set_enabled(false);
            if (r.vehicle_missing) GameController_limo::instance->Mode_03_Vehicles.resize(cut);
        } else {
            UiManager_monster::instance->LevelIndex = r.level;
            UiManager_monster::instance->set_enabled(false);
            if (r.vehicle_missing) GameController_monster::instance->Mode_03_Vehicles.resize(cut);
        }
        // Written after the scene is open, so nothing done while opening can count as the
        // controller's write.
        services::shared_settings::set_preset(r.before);
        h.frames(1);
        EXPECT_EQ(services::shared_settings::preset(), r.after);
    }
}

// Parks the player's vehicle by putting it on its park point; the sensor does the rest.
void park_player_vehicle(scene_host& h, const object_list& points, const object_list& cars) {
    engine::scene_object* car = player_vehicle();
    ASSERT_NE(car, nullptr);
    // `points` and `cars` are parallel lists: entry v of one belongs to entry v of the other, so
    // `points` must reach at least as far as the player's vehicle. A vehicle that isn't in `cars`
    // isn't moved.
    for (std::size_t v = 0; v < cars.size(); ++v)
        if (cars[v].get() == car) {
            auto* body = car->get_component<engine::rigid_body>();
            body->set_position(points[v]->transform().position() + engine::vec3{0, 0.05f, 0});
            break;
        }
    h.frames(2);
}

// What one hand-over must leave behind. `parked` repeats first_vehicle for the level. `finished`
// can be another vehicle: on level 5 vehicle 7 parks, 8 is finished and 9 becomes the player's.
// `next` equal to `parked`, as on levels 2, 3 and 7, means the player keeps the same vehicle.
struct hand_over_row {
    int level;
    int parked;      // the level's first vehicle
    int next;        // the player's vehicle after the hand-over
    int point_off;   // park point switched off by the hand-over (-1: none)
    bool marker_off; // the finished vehicle's marker child 7 switched off
    int finished;    // the finished vehicle (sensor disabled), -1: none
};

// Jeep, formula, limousine and monster truck share it (the monster truck keeps vehicle 12's marker on level 8).
constexpr hand_over_row hand_over_rows[] = {
    {0, 0, 1, 0, true, 0},     {1, 2, 2, 1, false, 1},     {2, 3, 3, -1, false, -1},  {3, 5, 5, 4, false, 4},
    {4, 6, 7, 6, true, 6},     {5, 7, 9, 8, true, 8},      {6, 10, 11, 10, true, 10}, {7, 11, 11, 10, false, 10},
    {8, 12, 13, 12, true, 12}, {9, 14, 15, 14, false, 14},
};

TEST(transport_tables, formula_hand_over_one_second_after_the_first_park) {
    for (const hand_over_row& r : hand_over_rows) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        scene_host h;
        open_formula(h, r.level);
        h.frames(1);
        GameController_formula& game = *GameController_formula::instance;
        park_player_vehicle(h, game.Mode_05_Park_Positons, game.Mode_05_Vehicles);
        // The park makes the body kinematic, which shows that the sensor fired. Without this check
        // level 2 would pass with no park at all, since its row expects the same vehicle 3 and
        // nothing switched off.
        EXPECT_TRUE(game.Mode_05_Vehicles[static_cast<std::size_t>(r.parked)]
                        ->get_component<engine::rigid_body>()
                        ->is_kinematic());
        h.seconds(1.0);
        EXPECT_EQ(player_vehicle(), game.Mode_05_Vehicles[static_cast<std::size_t>(r.next)].get());
        // The test for -1 must come before the cast, which would turn it into a huge index.
        if (r.point_off >= 0) {
            EXPECT_FALSE(game.Mode_05_Park_Positons[static_cast<std::size_t>(r.point_off)]->active_self());
        }
        if (r.finished >= 0) {
            engine::scene_object& done = *game.Mode_05_Vehicles[static_cast<std::size_t>(r.finished)];
            EXPECT_EQ(done.child(7)->active_self(), !r.marker_off);
        }
        // When the player keeps the vehicle there is no new point to switch on, and the parked car
        // needn't be controllable.
        if (r.next != r.parked) {
            EXPECT_TRUE(game.Mode_05_Park_Positons[static_cast<std::size_t>(r.next)]->active_self());
            EXPECT_TRUE(game.Mode_05_Vehicles[static_cast<std::size_t>(r.next)]
                            ->get_component<services::car_controller>()
                            ->can_control());
        }
    }
}

TEST(transport_tables, the_level_0_hand_over_swaps_the_planks) {
    scene_host h;
    open_formula(h, 0);
    h.frames(1);
    // The `true` lets the search find inactive objects too; plank2 is off until the hand-over and
    // would otherwise not be found.
    engine::scene_object& plank1 = *h.world().find("plank1", true);
    engine::scene_object& plank2 = *h.world().find("plank2", true);
    EXPECT_TRUE(plank1.active_self());
    EXPECT_FALSE(plank2.active_self());
    GameController_formula& game = *GameController_formula::instance;
    park_player_vehicle(h, game.Mode_05_Park_Positons, game.Mode_05_Vehicles);
    h.seconds(1.0);
    EXPECT_FALSE(plank1.active_self());
    EXPECT_TRUE(plank2.active_self());
    EXPECT_FALSE(game.Mode_05_Vehicles[0]->get_component<services::car_controller>()->enabled());
}

// Level 8 starts in vehicle 12 and hands over to 13. The formula row for this level expects
// vehicle 12's marker off, while here it stays on although the park point goes off as usual.
TEST(transport_tables, monster_hand_over_keeps_the_marker_on_level_8) {
    scene_host h;
    h.open(scene_names::MonsterTransportCity);
    UiManager_monster::instance->LevelIndex = 8;
    h.frames(1);
    GameController_monster& game = *GameController_monster::instance;
    park_player_vehicle(h, game.Mode_03_Park_Positions, game.Mode_03_Vehicles);
    h.seconds(1.0);
    EXPECT_EQ(player_vehicle(), game.Mode_03_Vehicles[13].get());
    EXPECT_TRUE(game.Mode_03_Vehicles[12]->child(7)->active_self());
    EXPECT_FALSE(game.Mode_03_Park_Positions[12]->active_self());
}

TEST(transport_tables, limo_hand_over_on_level_0_leaves_vehicle_1s_car_controller_as_it_was) {
    scene_host h;
    h.open(scene_names::LimoTransportCity);
    UiManager_limo::instance->LevelIndex = 0;
    h.frames(1);
    GameController_limo& game = *GameController_limo::instance;
    // Vehicle 1 is next in line on level 0. Its controller is switched off by hand before the
    // park, so a hand-over that switched it on would be seen; the vehicle must be selected with
    // its controller still off.
    game.Mode_03_Vehicles[1]->get_component<services::car_controller>()->set_enabled(false);
    park_player_vehicle(h, game.Mode_03_Park_Points, game.Mode_03_Vehicles);
    h.seconds(1.0);
    EXPECT_EQ(player_vehicle(), game.Mode_03_Vehicles[1].get());
    EXPECT_FALSE(game.Mode_03_Vehicles[1]->get_component<services::car_controller>()->enabled());
    EXPECT_FALSE(game.Mode_03_Vehicles[0]->get_component<services::car_controller>()->enabled());
}

} // namespace
