/*
 * Checks how a rider's fall becomes a failed level. A test stores Mode_Select and calls
 * report_fall on the rider animation; the fall handler on the same motorbike hears it through
 * on_fall and calls the fail entry of the manager that the mode selects. The two panels and the
 * time scale show which entry ran, if one did. Each rig has its own world and settings store and
 * puts the previous settings back at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/store/active_store.h"
#include "engine/store/memory_store.h"
#include "missions/rider_fall_handler.h"
#include "services/rider_animation.h"
#include "shell/UiManagerBike.h"
#include "shell/UiManagerBikeParking.h"

namespace {

// A motorbike with the package's rider animation and the game's fall handler, and both motorbike managers.
struct rig {
    engine::memory_store store;
    engine::key_value_store* previous = engine::install_settings(&store);
    engine::world world;
    engine::scene_object& parking_fail = world.create_object("FailPannel");
    engine::scene_object& transport_fail = world.create_object("Mode_02__Level_Fail_Pannel");
    engine::scene_object& bike = world.create_object("Bike");
    services::rider_animation* rider = &bike.add_component<services::rider_animation>();

    rig() {
        parking_fail.set_active(false);
        transport_fail.set_active(false);
        // The rider is a member initialiser, so it already exists when the handler that listens to
        // it is added.
        bike.add_component<rider_fall_handler>();
    }
    ~rig() { engine::install_settings(previous); }
    rig(const rig&) = delete;
    rig& operator=(const rig&) = delete;

    // Kept out of the constructor so that a test can run without managers.
    void managers() {
        world.create_object("ParkingUi").add_component<UiManagerBikeParking>().FailPannel = parking_fail;
        world.create_object("BikeUi").add_component<UiManagerBike>().Mode_02__Level_Fail_Pannel = transport_fail;
    }
};

TEST(parking_rider_fall, the_stored_mode_chooses_the_fail_entry) {
    struct row {
        int mode_select;
        bool parking_failed;
        bool transport_failed;
    };
    // Mode 4 fails the parking level and mode 2 the transport level. The other rows, including the
    // neighbours 3 and 5, must leave both panels hidden and time running.
    for (const row r : {row{4, true, false}, row{2, false, true}, row{0, false, false}, row{1, false, false},
                        row{3, false, false}, row{5, false, false}}) {
        SCOPED_TRACE("Mode_Select " + std::to_string(r.mode_select));
        rig g;
        g.managers();
        // Stored after the handler was created, so the mode has to be read when the fall happens.
        g.store.set_int("Mode_Select", r.mode_select);
        g.rider->report_fall();
        EXPECT_EQ(g.parking_fail.active_self(), r.parking_failed);
        EXPECT_EQ(g.transport_fail.active_self(), r.transport_failed);
        EXPECT_EQ(g.world.time().time_scale, r.parking_failed || r.transport_failed ? 0.0f : 1.0f);
    }
}

// The fall of a scene whose manager is gone (or never loaded) is logged, not followed.
TEST(parking_rider_fall, a_missing_manager_is_not_called) {
    rig g;
    g.store.set_int("Mode_Select", 4);
    // Capturing starts before the report, so the handler's message is caught.
    engine::log_capture log;
    g.rider->report_fall();
    EXPECT_FALSE(g.parking_fail.active_self());
    EXPECT_TRUE(log.contains("no UiManagerBikeParking"));
}

// One report per fall: the rider is down until it gets up.
TEST(parking_rider_fall, a_fall_fails_once_until_the_rider_gets_up) {
    rig g;
    g.managers();
    g.store.set_int("Mode_Select", 4);
    g.rider->report_fall();
    ASSERT_TRUE(g.parking_fail.active_self());
    // Hidden by hand, so that a second fail entry would be visible as the panel coming back.
    g.parking_fail.set_active(false);
    g.rider->report_fall();
    EXPECT_FALSE(g.parking_fail.active_self());
    g.rider->get_up();
    g.rider->report_fall();
    EXPECT_TRUE(g.parking_fail.active_self());
}

// The handler stops listening with its motorbike.
TEST(parking_rider_fall, a_destroyed_handler_stops_listening) {
    rig g;
    g.managers();
    g.store.set_int("Mode_Select", 4);
    g.world.destroy(*g.bike.get_component<rider_fall_handler>());
    // Completes the removal now; without it the handler could still be subscribed at the next
    // check.
    g.world.flush_destroyed();
    EXPECT_TRUE(g.rider->on_fall.empty());
    g.rider->report_fall();
    EXPECT_FALSE(g.parking_fail.active_self());
}

} // namespace
