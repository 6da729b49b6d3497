// The motorbike mode's per-level tables, checked on the built scene: the first vehicle and its kind of camera and
// controls per level, and the hand-over one second after a park.
#include <gtest/gtest.h>

#include "bike_scene_parts.h"
#include "missions/GameControllerBike.h"
#include "missions/ParkingPointColliderBike.h"
#include "services/car_controller.h"
#include "services/flashing_light.h"
#include "services/follow_camera.h"
#include "services/handling_preset.h"
#include "services/motorbike_camera.h"
#include "services/shared_settings.h"
#include "services/vehicle_light.h"
#include "shell/UiManagerBike.h"
#include "shell/scene_names.h"
#include "support/scene_host.h"

namespace {

using namespace bike_scene;
using support::scene_host;

// One host serves a whole test, and the scene is opened again for each level, so references got
// from vehicle(), point(), sensor() or car() must be fetched anew after every load.
struct BikeTables : ::testing::Test {
    scene_host h;

    // The scene with its manager handing out `level` (levels above 9 are reachable only this way).
    void load_level(int level) {
        h.open(scene_names::BikeTransportCity);
        // Written before the first frame, which is when the controller sets up the level.
        UiManagerBike::instance->Mode_02_Index_Level = level;
    }
    static engine::scene_object* car_camera_target() {
        return game().Mode_02_Vehicle_Camera->get_component<services::follow_camera>()->player_vehicle();
    }
};

// Rows must stay in level order with none left out, because the hand-over test reads
// first_vehicles[row.level] by position. `bike` picks the motorbike camera and controls over the
// car's.
struct first_vehicle {
    int level;
    int vehicle;
    bool bike;
};

constexpr first_vehicle first_vehicles[] = {
    {0, 0, true},    {1, 2, false},  {2, 3, false},   {3, 5, false},   {4, 6, true},    {5, 8, true},    {6, 10, false},
    {7, 12, false},  {8, 13, false}, {9, 15, true},   {10, 17, false}, {11, 18, true},  {12, 20, true},  {13, 22, true},
    {14, 24, false}, {15, 25, true}, {16, 27, false}, {17, 28, false}, {18, 30, false}, {19, 31, false},
};

TEST_F(BikeTables, FirstFrameSetsUpEachLevelsFirstVehicle) {
    for (const first_vehicle& row : first_vehicles) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        load_level(row.level);
        h.frame();
        EXPECT_EQ(h.player_vehicle(), &car(row.vehicle));
        EXPECT_TRUE(vehicle(row.vehicle).active_in_hierarchy());
        EXPECT_TRUE(vehicle(row.vehicle).child(0)->active_self());
        EXPECT_TRUE(point(row.vehicle).active_in_hierarchy());
        EXPECT_TRUE(car(row.vehicle).can_control());
        EXPECT_EQ(h.shown("Mode_02_Bike_Camara"), row.bike);
        EXPECT_EQ(h.shown("Bike_Controls_Canvas"), row.bike);
        EXPECT_EQ(h.shown("Mode_02_Vehicle_Camera"), !row.bike);
        EXPECT_EQ(h.shown("Car_Controls_Canvas"), !row.bike);
        if (row.bike) {
            EXPECT_EQ(bike_camera().target(), &vehicle(row.vehicle).transform());
            EXPECT_EQ(car_camera_target(), nullptr);
        } else {
            EXPECT_EQ(car_camera_target(), &vehicle(row.vehicle));
            EXPECT_EQ(bike_camera().target(), nullptr);
        }
        EXPECT_EQ(h.shown("Mode_02_City_Water"), row.level == 3);
        EXPECT_EQ(h.shown("Mode_02_City_Water_02"), row.level != 3);
        EXPECT_TRUE(h.shown("Bike_Level_" + std::to_string(row.level)));
        EXPECT_TRUE(h.shown("Mode_02_parking_Time_text"));
        EXPECT_TRUE(h.shown("PauseButton"));
        EXPECT_EQ(h.shown("Mode_02_Police_Light_Image"), row.level < 5);
    }
}

TEST_F(BikeTables, CarLevelsOneAndTwoSwitchTheMotorbikeViewOff) {
    // Level 3 is a car level too, but its set-up leaves the motorbike view as it finds it: with
    // both objects switched on beforehand, levels 1 and 2 must end with them off and level 3 with
    // them on.
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        load_level(level);
        // Scene data that left the motorbike view on.
        game().Mode_02_Bike_Camara->set_active(true);
        game().Bike_Controls_Canvas->set_active(true);
        h.frame();
        EXPECT_EQ(h.shown("Mode_02_Bike_Camara"), level == 3);
        EXPECT_EQ(h.shown("Bike_Controls_Canvas"), level == 3);
    }
}

TEST_F(BikeTables, LevelWithoutARowOnlyShowsItsRootAndRunsTheScene) {
    load_level(25);
    // Set away from 1 so that the final check sees a write made by the frame.
    h.world().set_time_scale(0.5f);
    h.frame();
    EXPECT_EQ(h.player_vehicle(), nullptr);
    EXPECT_FALSE(h.shown("Car_Controls_Canvas"));
    EXPECT_FALSE(h.shown("Bike_Controls_Canvas"));
    EXPECT_EQ(h.world().time().time_scale, 1.0f);
}

TEST_F(BikeTables, MotorbikeLevelsTakeTheSimulatorPresetOnSeventeenAndLeaveOthers) {
    struct row {
        int level;
        services::handling_preset before, after;
    };
    const row rows[] = {
        {17, services::handling_preset::fun, services::handling_preset::simulator},
        {16, services::handling_preset::fun, services::handling_preset::simulator},
        {1, services::handling_preset::fun, services::handling_preset::simulator},
        {2, services::handling_preset::simulator, services::handling_preset::simulator}, // unchanged, not "Fun"
        {0, services::handling_preset::fun, services::handling_preset::fun},
    };
    for (const row& r : rows) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        // The preset goes in before the load and the manager stays enabled, so the result covers
        // everything that the load and the first frame write.
        services::shared_settings::set_preset(r.before);
        load_level(r.level);
        h.frame();
        EXPECT_EQ(services::shared_settings::preset(), r.after);
    }
}

// The hand-over by level, as the mode's table gives it.
struct hand_over {
    int level;
    // Vehicle whose park point and sensor go off, -1 for none. It needn't be the one that parked:
    // level 3 starts in vehicle 5 but finishes 4.
    int finish = -1;
    bool finish_light_off = false, finish_flashing_off = false;
    // Vehicle that becomes the player's, -1 to keep the present one. On levels 1, 3 and 7 it is
    // the level's first vehicle, so the player stays in the same one.
    int select = -1;
    bool car_enabled = false; // the selected vehicle's car controller switched on
    // With bike_view the motorbike camera turns to the selected vehicle and counts one switch, so
    // such a row needs a `select` of 0 or more. image_hidden is about the parking image.
    bool light_on = false, bike_view = false, image_hidden = false;
};

// Level 0 reads: finish vehicle 0 with both its lights off, select 1 with its light on, leave its
// car controller as it was, move the motorbike camera there, hide the parking image. The row {6}
// holds only defaults, so none of the checked state may change.
const hand_over hand_overs[] = {
    {0, 0, true, true, 1, false, true, true, true},
    {1, 1, false, false, 2, true, false, false, false},
    {2, -1, false, false, -1, false, false, false, true},
    {3, 4, false, false, 5, false, false, false, false},
    {4, 6, true, true, 7, false, true, true, true},
    {5, 8, true, false, 9, false, true, true, true},
    {6},
    {7, 11, false, false, 12, true, false, false, false},
    {8, 13, false, false, 14, true, false, false, false},
    {9, 15, true, false, 16, false, true, true, true},
};

TEST_F(BikeTables, HandOverOneSecondAfterAPark) {
    for (const hand_over& row : hand_overs) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        load_level(row.level);
        h.frame();
        const int first = first_vehicles[row.level].vehicle;
        services::car_controller* before = h.player_vehicle();
        engine::scene_object& image = *UiManagerBike::instance->Mode_02_Image_Parking.get();
        // From here on, what the hand-over may change is first put in the state it would be
        // changed from, so that a change shows whether the row expects it or not.
        image.set_active(true);
        if (row.finish >= 0) {
            point(row.finish).set_active(true);
            vehicle(row.finish).get_component<services::vehicle_light>()->switch_on();
            // The flashing light is optional, so it is switched and checked only where the vehicle
            // has one.
            if (auto* f = vehicle(row.finish).get_component<services::flashing_light>()) f->switch_on();
        }
        if (row.select >= 0) {
            sensor(row.select).set_enabled(false);
            car(row.select).set_enabled(false);
            vehicle(row.select).get_component<services::vehicle_light>()->switch_off();
        }
        // Compared as a difference, so switches counted during set-up don't matter.
        const int switches = bike_camera().camera_switches();

        // The hand-over is called directly, with no park and no wait of a second; it goes through
        // the sensor of the level's first vehicle even when another one is finished.
        sensor(first).NextCarSelection();

        if (row.finish >= 0) {
            EXPECT_FALSE(point(row.finish).active_self());
            EXPECT_FALSE(sensor(row.finish).enabled());
            EXPECT_EQ(vehicle(row.finish).get_component<services::vehicle_light>()->is_on(), !row.finish_light_off);
            if (auto* f = vehicle(row.finish).get_component<services::flashing_light>()) {
                EXPECT_EQ(f->is_on(), !row.finish_flashing_off);
            }
        }
        if (row.select >= 0) {
            EXPECT_EQ(h.player_vehicle(), &car(row.select));
            EXPECT_TRUE(point(row.select).active_in_hierarchy());
            EXPECT_TRUE(sensor(row.select).enabled());
            // With car_enabled false the controller must still be off, as set above, even though
            // the vehicle is now the player's.
            EXPECT_EQ(car(row.select).enabled(), row.car_enabled);
            EXPECT_EQ(vehicle(row.select).get_component<services::vehicle_light>()->is_on(), row.light_on);
        } else {
            EXPECT_EQ(h.player_vehicle(), before);
        }
        EXPECT_EQ(bike_camera().camera_switches(), switches + (row.bike_view ? 1 : 0));
        if (row.bike_view) {
            EXPECT_EQ(bike_camera().target(), &vehicle(row.select).transform());
        }
        EXPECT_EQ(image.active_self(), !row.image_hidden);
    }
}

} // namespace
