/*
 * Puts a vehicle at rest in front of an obstacle and drives it forward until the hit counter rises
 * or time runs out. drive_into picks the spot, stand_facing turns and stops the vehicle there, and
 * the touch axis is let go after either outcome.
 */
#include "support/vehicle_moves.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/physics/rigid_body.h"
#include "missions/obstacle_failure.h"
#include "services/car_controller.h"
#include "services/touch_controls.h"
#include "support/scene_host.h"

namespace support {

namespace {

constexpr float run_up = 4;      // metres from the obstacle
constexpr double hit_within = 5; // seconds

} // namespace

float flat_distance(engine::vec3 a, engine::vec3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

void stand_facing(engine::scene_object& vehicle, engine::vec3 from, engine::vec3 target) {
    // With x first, the angle is measured from +z towards +x: a target straight along +x gives 90
    // degrees.
    const float heading = std::atan2(target.x - from.x, target.z - from.z) * engine::mathf::rad2deg;
    vehicle.transform().set_position({from.x, vehicle.transform().position().y, from.z});
    vehicle.transform().set_euler_angles({0, heading, 0});
    if (auto* body = vehicle.get_component<engine::rigid_body>()) {
        body->set_velocity({});
        body->set_angular_velocity({});
    }
    if (auto* car = vehicle.get_component<services::car_controller>()) car->stop_at_once();
}

bool drive_into(scene_host& h, engine::scene_object& vehicle, const engine::scene_object& obstacle, engine::vec3 inside,
                const obstacle_failure& hits) {
    const engine::vec3 at = obstacle.transform().position();
    const float d = flat_distance(at, inside);
    // With the obstacle at x = 10 and inside at x = 7, d is 3 and the vehicle stands at x = 14.
    // The two points must differ in the ground plane, since d divides.
    stand_facing(vehicle, {at.x + (at.x - inside.x) / d * run_up, 0, at.z + (at.z - inside.z) / d * run_up}, at);
    // Earlier hits may already be counted, so only a rise counts.
    const int before = hits.starscount;
    h.touch().set_axis("Vertical", 1);
    const bool hit = h.run_until([&] { return hits.starscount > before; }, hit_within);
    h.touch().set_axis("Vertical", 0);
    return hit;
}

} // namespace support
