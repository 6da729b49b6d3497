/*
 * Answers sight questions through the current physics world, looked up afresh by each query that
 * needs it, and by plain vector maths for the angle.
 */
#include "engine/physics/sight_queries.h"

#include "engine/physics/physics_world.h"

namespace engine::sight {

int targets_in_sphere(vec3 centre, float radius, int mask, std::vector<collider*>& found) {
    found.clear();
    physics_world* pw = physics_world::current();
    if (pw == nullptr) return 0;
    return pw->overlap_sphere(centre, radius, found, {mask, trigger_interaction::ignore});
}

bool within_view_angle(vec3 forward, vec3 direction, float view_angle) {
    // Strictly less: with a view angle of 90, a direction exactly 45 degrees off is outside.
    return vec3::angle(forward, direction) < view_angle * 0.5f;
}

bool line_of_sight(vec3 eye, vec3 aim, int obstacle_mask) {
    physics_world* pw = physics_world::current();
    if (pw == nullptr) return true;
    const vec3 to = aim - eye;
    return !pw->ray_cast(eye, to, to.length(), {obstacle_mask});
}

} // namespace engine::sight
