// The capsule queries of physics_world.h.
#include <cmath>

#include "engine/physics/physics_world.h"

namespace engine {

namespace {
// A copy of the helper in physics_world.cpp, whose unnamed namespace keeps it private to that
// file.
bool finite(vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Equal end points are accepted, as is a radius of 0; a NaN radius fails the comparison with 0.
bool usable_capsule(vec3 p1, vec3 p2, float radius) {
    return finite(p1) && finite(p2) && radius >= 0 && std::isfinite(radius);
}

// Checks everything before the caller syncs the registry, so a refused sweep costs no refresh. An
// infinite max_distance passes, a negative or NaN one does not. unit is meant for use only after
// true: a direction of (0, -2, 0) gives (0, -1, 0), and one without a length is refused by the
// last test.
bool usable_sweep(vec3 p1, vec3 p2, float radius, vec3 direction, float max_distance, vec3& unit) {
    if (!usable_capsule(p1, p2, radius) || !finite(direction) || !(max_distance >= 0)) return false;
    unit = direction.normalized();
    return unit.sqr_length() > 0;
}
} // namespace

bool physics_world::capsule_cast(vec3 point1, vec3 point2, float radius, vec3 direction, float max_distance,
                                 int layer_mask, trigger_interaction triggers) {
    // The hit is thrown away; this overload only answers whether something was struck.
    ray_hit hit;
    return capsule_cast(point1, point2, radius, direction, hit, max_distance, layer_mask, triggers);
}

bool physics_world::capsule_cast(vec3 point1, vec3 point2, float radius, vec3 direction, ray_hit& hit,
                                 float max_distance, int layer_mask, trigger_interaction triggers) {
    vec3 unit;
    if (!usable_sweep(point1, point2, radius, direction, max_distance, unit)) return false;
    prepare_queries();
    // Goes through sweeps_ rather than queries_, but both read the same registry, so the sync just
    // done serves either. A refused sweep returns earlier and leaves hit as it was.
    return sweeps_.cast({point1, point2, radius}, unit, max_distance, {layer_mask, hits_triggers(triggers)}, hit);
}

int physics_world::capsule_cast_all(vec3 point1, vec3 point2, float radius, vec3 direction, std::vector<ray_hit>& hits,
                                    float max_distance, int layer_mask, trigger_interaction triggers) {
    // Emptied ahead of the check, so the returned 0 and the list agree when the input is refused.
    hits.clear();
    vec3 unit;
    if (!usable_sweep(point1, point2, radius, direction, max_distance, unit)) return 0;
    prepare_queries();
    sweeps_.cast_all({point1, point2, radius}, unit, max_distance, {layer_mask, hits_triggers(triggers)}, hits);
    return static_cast<int>(hits.size());
}

std::vector<ray_hit> physics_world::capsule_cast_all(vec3 point1, vec3 point2, float radius, vec3 direction,
                                                     float max_distance, int layer_mask, trigger_interaction triggers) {
    // A fresh list for each call; callers that sweep often can keep one and use the overload above
    // to reuse its storage.
    std::vector<ray_hit> hits;
    capsule_cast_all(point1, point2, radius, direction, hits, max_distance, layer_mask, triggers);
    return hits;
}

int physics_world::overlap_capsule(vec3 point1, vec3 point2, float radius, std::vector<collider*>& found,
                                   int layer_mask, trigger_interaction triggers) {
    found.clear();
    if (!usable_capsule(point1, point2, radius)) return 0;
    prepare_queries();
    bool any = false;
    // Collects all touching colliders, hence false for stopping early; the count comes from the
    // list, not from any.
    sweeps_.overlap({point1, point2, radius}, {layer_mask, hits_triggers(triggers)}, &found, false, any);
    return static_cast<int>(found.size());
}

std::vector<collider*> physics_world::overlap_capsule(vec3 point1, vec3 point2, float radius, int layer_mask,
                                                      trigger_interaction triggers) {
    std::vector<collider*> found;
    overlap_capsule(point1, point2, radius, found, layer_mask, triggers);
    return found;
}

bool physics_world::check_capsule(vec3 point1, vec3 point2, float radius, int layer_mask,
                                  trigger_interaction triggers) {
    if (!usable_capsule(point1, point2, radius)) return false;
    prepare_queries();
    bool any = false;
    // The same search as overlap_capsule() without a list, free to stop at the first collider
    // found.
    sweeps_.overlap({point1, point2, radius}, {layer_mask, hits_triggers(triggers)}, nullptr, true, any);
    return any;
}

} // namespace engine
