/*
 * Passes game code's calls on to whichever physics world is current at that moment. The queries go
 * through ask, which looks the world up and runs a small lambda on it at once, or hands back the
 * empty answer it was given. Gravity stands apart: reading it changes nothing, while setting it
 * may create the physics world. No state is kept here, so checking arguments, filtering and
 * ordering hits are left to physics_world.
 */
#include "engine/physics/physics_queries.h"

namespace engine::physics {

namespace {
// What the current physics world answers, or `none` without one.
template <class Result, class Ask>
Result ask(Result none, Ask&& question) {
    // Looked up afresh on each call, since one physics world can go and another take its place
    // between calls. The lambdas may capture by reference because they run before this returns.
    physics_world* pw = physics_world::current();
    return pw != nullptr ? question(*pw) : none;
}
} // namespace

// Without a physics world this is not the default of physics_settings: it gives (0, 0, 0), then
// (0, -9.81, 0) once one is made with untouched settings.
vec3 gravity() {
    const physics_world* pw = physics_world::current();
    return pw != nullptr ? pw->gravity() : vec3{};
}

// ensure() rather than current(), so a value set before any collider or body switches on is kept.
// A non-finite vector is refused by the physics world, which has been made by then.
void set_gravity(vec3 g) { physics_world::ensure().set_gravity(g); }

bool ray_cast(vec3 origin, vec3 direction, float max_distance, query_filter filter) {
    return ask(false, [&](physics_world& pw) { return pw.ray_cast(origin, direction, max_distance, filter); });
}

// Without a physics world, hit stays as the caller passed it, so read it only after true.
bool ray_cast(vec3 origin, vec3 direction, ray_hit& hit, float max_distance, query_filter filter) {
    return ask(false, [&](physics_world& pw) { return pw.ray_cast(origin, direction, hit, max_distance, filter); });
}

std::vector<ray_hit> ray_cast_all(vec3 origin, vec3 direction, float max_distance, query_filter filter) {
    return ask(std::vector<ray_hit>{},
               [&](physics_world& pw) { return pw.ray_cast_all(origin, direction, max_distance, filter); });
}

bool line_cast(vec3 start, vec3 end, query_filter filter) {
    return ask(false, [&](physics_world& pw) { return pw.line_cast(start, end, filter); });
}

bool line_cast(vec3 start, vec3 end, ray_hit& hit, query_filter filter) {
    return ask(false, [&](physics_world& pw) { return pw.line_cast(start, end, hit, filter); });
}

bool sphere_cast(vec3 origin, float radius, vec3 direction, float max_distance, query_filter filter) {
    return ask(false,
               [&](physics_world& pw) { return pw.sphere_cast(origin, radius, direction, max_distance, filter); });
}

bool sphere_cast(vec3 origin, float radius, vec3 direction, ray_hit& hit, float max_distance, query_filter filter) {
    return ask(false,
               [&](physics_world& pw) { return pw.sphere_cast(origin, radius, direction, hit, max_distance, filter); });
}

std::vector<ray_hit> sphere_cast_all(vec3 origin, float radius, vec3 direction, float max_distance,
                                     query_filter filter) {
    return ask(std::vector<ray_hit>{},
               [&](physics_world& pw) { return pw.sphere_cast_all(origin, radius, direction, max_distance, filter); });
}

// The returned pointers keep no collider alive.
std::vector<collider*> overlap_sphere(vec3 centre, float radius, query_filter filter) {
    return ask(std::vector<collider*>{}, [&](physics_world& pw) { return pw.overlap_sphere(centre, radius, filter); });
}

bool check_sphere(vec3 centre, float radius, query_filter filter) {
    return ask(false, [&](physics_world& pw) { return pw.check_sphere(centre, radius, filter); });
}

bool capsule_cast(vec3 point1, vec3 point2, float radius, vec3 direction, ray_hit& hit, float max_distance,
                  query_filter filter) {
    return ask(false, [&](physics_world& pw) {
        return pw.capsule_cast(point1, point2, radius, direction, hit, max_distance, filter);
    });
}

std::vector<ray_hit> capsule_cast_all(vec3 point1, vec3 point2, float radius, vec3 direction, float max_distance,
                                      query_filter filter) {
    return ask(std::vector<ray_hit>{}, [&](physics_world& pw) {
        return pw.capsule_cast_all(point1, point2, radius, direction, max_distance, filter);
    });
}

std::vector<collider*> overlap_capsule(vec3 point1, vec3 point2, float radius, query_filter filter) {
    return ask(std::vector<collider*>{},
               [&](physics_world& pw) { return pw.overlap_capsule(point1, point2, radius, filter); });
}

bool check_capsule(vec3 point1, vec3 point2, float radius, query_filter filter) {
    return ask(false, [&](physics_world& pw) { return pw.check_capsule(point1, point2, radius, filter); });
}

} // namespace engine::physics
