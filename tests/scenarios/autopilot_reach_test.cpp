// The built-in player from awkward starts: points beside, behind or inside the car's turning circle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/autopilot.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "services/car_controller.h"
#include "services/vehicle_scene_manager.h"
#include "support/scene_host.h"

namespace {

using engine::vec3;
using support::scene_host;

struct yard {
    scene_host h;
    engine::scene_object* car = nullptr;

    yard() {
        h.scenes().load_now("MainMenuDunmoor");
        car = &h.world().create_object("car");
        auto& body = car->add_component<engine::rigid_body>();
        body.set_use_gravity(false);
        body.set_freeze_rotation(true);
        auto& controller = car->add_component<services::car_controller>();
        controller.set_can_control(true);
        services::vehicle_scene_manager::current().set_active_player_vehicle(&controller);
        h.world().create_object("pilot").add_component<autopilot>();
    }
    engine::scene_object& point(vec3 at) {
        engine::scene_object& p = h.world().create_object("point");
        p.set_tag("ParkPoint");
        p.transform().set_position(at);
        p.add_component<engine::box_collider>(vec3{4, 0.1f, 6});
        return p;
    }
    float flat_distance(const engine::scene_object& p) const {
        vec3 d = p.transform().position() - car->transform().position();
        d.y = 0;
        return d.length();
    }
    // Over the footprint of the point's (unturned) 4 m x 6 m collider.
    bool over(const engine::scene_object& p) const {
        const vec3 d = p.transform().position() - car->transform().position();
        return std::fabs(d.x) < 2.0f && std::fabs(d.z) < 3.0f;
    }
    float speed_kmh() const { return car->get_component<services::car_controller>()->speed_kmh(); }
};

// The park sensor counts a park once the car stands over the point's collider, so that is the goal here.
TEST(autopilot_reach, gets_over_points_in_every_direction) {
    struct row {
        const char* what;
        vec3 at;
    };
    // The car starts at the origin facing +z; at full lock it turns on a circle of about 19 m radius.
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

TEST(autopilot_reach, stops_on_a_point_ahead) {
    yard y;
    engine::scene_object& p = y.point({6, 0, 25});
    EXPECT_TRUE(y.h.run_until([&] { return y.flat_distance(p) < 1.0f && std::fabs(y.speed_kmh()) < 1.0f; }, 60));
}

} // namespace
