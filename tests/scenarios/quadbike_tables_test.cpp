// The quad-bike mode's per-level tables, checked on the built scene: the first quad bike per level and the
// hand-over one second after a park.
#include <gtest/gtest.h>

#include "engine/app/log.h"
#include "missions/GameController_QuardBike.h"
#include "missions/ParkingPointCollider_QuardBike.h"
#include "missions/levelobjects.h"
#include "quad_scene_parts.h"
#include "services/car_controller.h"
#include "services/follow_camera.h"
#include "services/handling_preset.h"
#include "services/shared_settings.h"
#include "shell/UiManager_QuardBike.h"
#include "shell/scene_names.h"
#include "support/scene_host.h"

namespace {

using namespace quad_scene;
using support::scene_host;

struct QuadTables : ::testing::Test {
    scene_host h;

    // The scene with its manager handing out `level` (levels above 9 are reachable only this way).
    void load_level(int level) {
        h.open(scene_names::QuardBikeTransfer);
        UiManager_QuardBike::instance->LevelIndex = level;
    }
};

constexpr int first_vehicles[] = {0, 2, 3, 5, 6, 7, 10, 11, 12, 14, 16, 17, 19, 21, 23, 24, 26, 27, 29, 30};

TEST_F(QuadTables, FirstFrameSetsUpEachLevelsFirstQuadBike) {
    for (int level = 0; level < 20; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const int v = first_vehicles[level];
        services::shared_settings::set_preset(services::handling_preset::fun);
        engine::log_capture log;
        load_level(level);
        h.frame();
        EXPECT_EQ(h.player_vehicle(), &car(v));
        EXPECT_TRUE(car(v).can_control());
        EXPECT_TRUE(point(v).active_in_hierarchy());
        EXPECT_EQ(game().CarCamera->get_component<services::follow_camera>()->player_vehicle(), &vehicle(v));
        EXPECT_TRUE(h.shown("CarCamera"));
        EXPECT_TRUE(h.shown("CarController"));
        EXPECT_TRUE(h.shown("Timer"));
        EXPECT_TRUE(h.shown("PauseButton"));
        EXPECT_TRUE(h.shown("QuardBike_Level_" + std::to_string(level)));
        const bool simulator = level == 1 || level == 3 || level == 7 || level == 10 || level == 14 || level == 16 ||
                               level == 18 || level == 19;
        EXPECT_EQ(services::shared_settings::preset(),
                  simulator ? services::handling_preset::simulator : services::handling_preset::fun);
        EXPECT_FALSE(log.contains(engine::log_level::warning, ""));
    }
}

// The hand-over by level, as the mode's table gives it.
struct hand_over {
    int level;
    int finish;
    bool marker;        // the finished quad bike's marker child 7 off
    bool stop_finished; // its car controller disabled
    int select;
    bool enable_selected; // the selected quad bike's car controller switched on
    bool plank_swap;
    bool parent_child; // the calling sensor's vehicle body shown
};

constexpr hand_over hand_overs[] = {
    {0, 0, true, true, 1, false, true, false},    {1, 1, false, false, 2, true, false, true},
    {2, 3, true, false, 4, true, true, false},    {3, 4, false, false, 5, true, false, false},
    {4, 6, true, false, 7, true, false, false},   {5, 8, true, false, 9, true, false, false},
    {6, 10, true, false, 11, true, false, false}, {7, 10, false, false, 11, true, false, false},
    {8, 12, true, false, 13, true, false, false}, {9, 14, false, false, 15, true, false, false},
};

TEST_F(QuadTables, HandOverOneSecondAfterAPark) {
    constexpr int bystander = 30; // the sensor that runs the hand-over here: its vehicle is in no level 0..9
    for (const hand_over& row : hand_overs) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        load_level(row.level);
        h.frame();
        point(row.finish).set_active(true);
        vehicle(row.finish).child(7)->set_active(true);
        car(row.finish).set_enabled(true);
        sensor(row.select).set_enabled(false);
        car(row.select).set_enabled(false);
        vehicle(bystander).child(0)->set_active(false);
        levelobjects::instance->plank1->set_active(true);
        levelobjects::instance->plank2->set_active(false);
        engine::log_capture log;

        sensor(bystander).NextCarSelection();

        EXPECT_FALSE(point(row.finish).active_self());
        EXPECT_TRUE(log.contains("instacne endpoint" + point(row.finish).name()));
        EXPECT_FALSE(sensor(row.finish).enabled());
        EXPECT_EQ(vehicle(row.finish).child(7)->active_self(), !row.marker);
        EXPECT_EQ(car(row.finish).enabled(), !row.stop_finished);
        EXPECT_EQ(h.player_vehicle(), &car(row.select));
        EXPECT_TRUE(point(row.select).active_in_hierarchy());
        EXPECT_TRUE(sensor(row.select).enabled());
        EXPECT_EQ(car(row.select).enabled(), row.enable_selected);
        EXPECT_EQ(levelobjects::instance->plank2->active_self(), row.plank_swap);
        EXPECT_EQ(levelobjects::instance->plank1->active_self(), !row.plank_swap);
        EXPECT_EQ(vehicle(bystander).child(0)->active_self(), row.parent_child);
    }
}

} // namespace
