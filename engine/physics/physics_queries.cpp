/*
 * Forwards each query to whichever physics_world is current at the moment of the call; nothing is
 * cached here, so a change of world takes effect at the next call. Reads and queries take
 * current() as a pointer and turn null into a plain miss: false, an empty list or a zero vector.
 * Writing gravity goes through ensure() instead, which hands back a reference. Arguments pass
 * through unchanged, so the meaning of distances, masks and trigger modes is settled in the world,
 * and the default arguments stand in the header alone.
 */
#include "engine/physics/physics_queries.h"

namespace engine::physics {

vec3 gravity() {
    const physics_world* pw = physics_world::current();
    return pw != nullptr ? pw->gravity() : vec3{};
}

// A reference leaves no null case to handle, so the value is not dropped the way a query is when
// no world is current.
void set_gravity(vec3 g) { physics_world::ensure().set_gravity(g); }

bool ray_cast(vec3 origin, vec3 direction, float max_distance, int layer_mask, trigger_interaction triggers) {
    physics_world* pw = physics_world::current();
    // The null test must stay on the left: && stops there, so no call is made through a null
    // pointer.
    return pw != nullptr && pw->ray_cast(origin, direction, max_distance, layer_mask, triggers);
}

bool ray_cast(vec3 origin, vec3 direction, ray_hit& hit, float max_distance, int layer_mask,
              trigger_interaction triggers) {
    physics_world* pw = physics_world::current();
    // Without a world the call is skipped and hit stays exactly as the caller passed it, so read
    // it only after a true result.
    return pw != nullptr && pw->ray_cast(origin, direction, hit, max_distance, layer_mask, triggers);
}

std::vector<ray_hit> ray_cast_all(vec3 origin, vec3 direction, float max_distance, int layer_mask,
                                  trigger_interaction triggers) {
    physics_world* pw = physics_world::current();
    // The empty list is spelled with its full type because the conditional operator accepts no
    // bare braces as an operand.
    return pw != nullptr ? pw->ray_cast_all(origin, direction, max_distance, layer_mask, triggers)
                         : std::vector<ray_hit>{};
}

bool line_cast(vec3 start, vec3 end, int layer_mask, trigger_interaction triggers) {
    physics_world* pw = physics_world::current();
    return pw != nullptr && pw->line_cast(start, end, layer_mask, triggers);
}

bool line_cast(vec3 start, vec3 end, ray_hit& hit, int layer_mask, trigger_interaction triggers) {
    physics_world* pw = physics_world::current();
    return pw != nullptr && pw->line_cast(start, end, hit, layer_mask, triggers);
}

bool sphere_cast(vec3 origin, float radius, vec3 direction, ray_hit& hit, float max_distance, int layer_mask,
                 trigger_interaction triggers) {
    physics_world* pw = physics_world::current();
    return pw != nullptr && pw->sphere_cast(origin, radius, direction, hit, max_distance, layer_mask, triggers);
}

bool sphere_cast(vec3 origin, float radius, vec3 direction, float max_distance, int layer_mask,
                 trigger_interaction triggers) {
    physics_world* pw = physics_world::current();
    return pw != nullptr && pw->sphere_cast(origin, radius, direction, max_distance, layer_mask, triggers);
}

std::vector<ray_hit> sphere_cast_all(vec3 origin, float radius, vec3 direction, float max_distance, int layer_mask,
                                     trigger_interaction triggers) {
    physics_world* pw = physics_world::current();
    return pw != nullptr ? pw->sphere_cast_all(origin, radius, direction, max_distance, layer_mask, triggers)
                         : std::vector<ray_hit>{};
}

std::vector<collider*> overlap_sphere(vec3 centre, float radius, int layer_mask, trigger_interaction triggers) {
    physics_world* pw = physics_world::current();
    // An empty list means either no world or nothing found; a caller who must tell the two apart
    // has to ask physics_world::current().
    return pw != nullptr ? pw->overlap_sphere(centre, radius, layer_mask, triggers) : std::vector<collider*>{};
}

bool check_sphere(vec3 centre, float radius, int layer_mask, trigger_interaction triggers) {
    physics_world* pw = physics_world::current();
    return pw != nullptr && pw->check_sphere(centre, radius, layer_mask, triggers);
}

bool capsule_cast(vec3 point1, vec3 point2, float radius, vec3 direction, ray_hit& hit, float max_distance,
                  int layer_mask, trigger_interaction triggers) {
    physics_world* pw = physics_world::current();
    return pw != nullptr &&
           pw->capsule_cast(point1, point2, radius, direction, hit, max_distance, layer_mask, triggers);
}

std::vector<ray_hit> capsule_cast_all(vec3 point1, vec3 point2, float radius, vec3 direction, float max_distance,
                                      int layer_mask, trigger_interaction triggers) {
    physics_world* pw = physics_world::current();
    return pw != nullptr ? pw->capsule_cast_all(point1, point2, radius, direction, max_distance, layer_mask, triggers)
                         : std::vector<ray_hit>{};
}

std::vector<collider*> overlap_capsule(vec3 point1, vec3 point2, float radius, int layer_mask,
                                       trigger_interaction triggers) {
    physics_world* pw = physics_world::current();
    return pw != nullptr ? pw->overlap_capsule(point1, point2, radius, layer_mask, triggers) : std::vector<collider*>{};
}

bool check_capsule(vec3 point1, vec3 point2, float radius, int layer_mask, trigger_interaction triggers) {
    physics_world* pw = physics_world::current();
    // False also stands for no world, so it does not prove that a world was searched.
    return pw != nullptr && pw->check_capsule(point1, point2, radius, layer_mask, triggers);
}

} // namespace engine::physics
