// The built-in player: it steers toward the nearest open park point and stops on it, from any start.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "players/autopilot.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "services/car_controller.h"
#include "services/touch_controls.h"
#include "services/vehicle_scene_manager.h"
#include "support/scene_host.h"

namespace {

using support::scene_host;

// A car at the origin facing +z, driven by the built-in player, and park points placed by the test.
struct yard {
    scene_host h;
    engine::scene_object* car = nullptr;
    players::autopilot* pilot = nullptr;

    yard() {
        h.scenes().load_now("MainMenuDunmoor");
        car = &h.world().create_object("car");
        auto& body = car->add_component<engine::rigid_body>();
        body.set_use_gravity(false);
        body.set_freeze_rotation(true);
        auto& controller = car->add_component<services::car_controller>();
        controller.set_can_control(true);
        services::vehicle_scene_manager::current().set_active_player_vehicle(&controller);
        pilot = &h.world().create_object("pilot").add_component<players::autopilot>();
    }
    engine::scene_object& point(engine::vec3 at, bool open = true) {
        engine::scene_object& p = h.world().create_object("point");
        p.set_tag("ParkPoint");
        p.transform().set_position(at);
        p.add_component<engine::box_collider>(engine::vec3{4, 0.1f, 6}).set_enabled(open);
        return p;
    }
    float axis(const char* name) { return h.touch().axis(name); }
    float flat_distance(const engine::scene_object& p) const {
        engine::vec3 d = p.transform().position() - car->transform().position();
        d.y = 0;
        return d.length();
    }
    // Over the footprint of the point's (unturned) 4 m x 6 m collider: where the park sensor counts a park.
    bool over(const engine::scene_object& p) const {
        const engine::vec3 d = p.transform().position() - car->transform().position();
        return std::fabs(d.x) < 2.0f && std::fabs(d.z) < 3.0f;
    }
    float speed_kmh() const { return car->get_component<services::car_controller>()->speed_kmh(); }
};

struct autopilot_yard : ::testing::Test, yard {};

TEST_F(autopilot_yard, lets_go_without_a_park_point) {
    h.frames(3);
    EXPECT_EQ(pilot->target(), nullptr);
    EXPECT_FLOAT_EQ(axis("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(axis("Horizontal"), 0.0f);
}

TEST_F(autopilot_yard, heads_for_the_nearest_open_point_and_stops_on_it) {
    point({0, 0, 10}, false); // used: its collider is off
    engine::scene_object& far = point({-30, 0, 60});
    engine::scene_object& near = point({12, 0, 40});
    h.frames(2);
    EXPECT_EQ(pilot->target(), &near);
    EXPECT_GT(axis("Vertical"), 0.0f);
    EXPECT_TRUE(h.run_until([&] { return axis("Horizontal") > 0.0f; }, 8)) << "the point lies to the right";
    ASSERT_TRUE(h.run_until([&] { return flat_distance(near) < 1.0f && speed_kmh() < 1.0f; }, 30));
    EXPECT_NE(pilot->target(), &far);
}

TEST_F(autopilot_yard, lets_go_when_the_player_vehicle_is_gone) {
    point({0, 0, 30});
    h.frames(5);
    services::vehicle_scene_manager::current().set_active_player_vehicle(nullptr);
    h.frames(2); // axis changes apply at the next frame's input phase
    EXPECT_FLOAT_EQ(axis("Vertical"), 0.0f);
    EXPECT_EQ(pilot->target(), nullptr);
}

TEST(autopilot_reach, gets_over_points_in_every_direction) {
    struct row {
        const char* what;
        engine::vec3 at;
    };
    // At full lock the car turns on a circle of about 19 m radius.
    for (const row& r : std::vector<row>{{"ahead", {0, 0, 30}},
                                         {"just right, inside the turning circle", {8, 0, 3}},
                                         {"just left, inside the turning circle", {-8, 0, 3}},
                                         {"close behind", {0, 0, -10}},
                                         {"behind and to the side", {10, 0, -8}},
                                         {"far behind", {0, 0, -40}}}) {
        yard y;
        engine::scene_object& p = y.point(r.at);
        const bool over = y.h.run_until([&] { return y.over(p); }, 60);
        EXPECT_TRUE(over) << r.what << ": " << y.flat_distance(p) << " m away";
    }
}

} // namespace
