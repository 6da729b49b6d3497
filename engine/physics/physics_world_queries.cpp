// The queries of physics_world.h: each one a sphere or capsule (a ray: a sphere of radius 0) through one path.
#include <cmath>

#include "engine/physics/detail/physics_world_parts.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
// Checks the input of each scene query, packs it into a query_shape with a resolved filter, and
// hands both to parts_->queries. The public ray, line, sphere and capsule calls only build a shape
// and pass it to cast, cast_all or overlap; the check_sphere that takes a collider does those
// steps itself. The order is fixed: refuse unusable input, then prepare_queries, then search. A
// refused call therefore costs no preparation and returns false, zero or an empty list.
bool usable(const query_shape& q) {
    // The second point counts only when the shape is not a sphere. NaN fails the >= test but
    // infinity passes it, hence isfinite as well; a radius of 0 must pass because rays use it.
    return finite(q.a) && (q.is_sphere() || finite(q.b)) && q.radius >= 0 && std::isfinite(q.radius);
}

// Leaves the normalized direction in unit, which the caller may use only when this returns true.
bool usable_sweep(const query_shape& q, vec3 direction, float max_distance, vec3& unit) {
    // The negated >= refuses NaN along with negative distances, while 0 and infinity pass.
    if (!usable(q) || !finite(direction) || !(max_distance >= 0)) return false;
    unit = direction.normalized();
    // The search expects a unit-length direction, so one that has no length after normalizing is
    // refused here.
    return unit.sqr_length() > 0;
}

query_shape capsule(vec3 point1, vec3 point2, float radius) { return {point1, point2, radius}; }
} // namespace

// The query's own choice comes first: collide gives true whatever the settings say, use_global
// defers to queries_hit_triggers, and ignore gives false.
bool physics_world::hits_triggers(trigger_interaction t) const {
    return t == trigger_interaction::collide ||
           (t == trigger_interaction::use_global && settings_.queries_hit_triggers);
}

// Nearest hit along the sweep. Since the search gets the unit vector, hit.distance is in metres
// even if the caller's direction was, say, 10 long. On refused input hit is left as it was.
bool physics_world::cast(const query_shape& q, vec3 direction, ray_hit& hit, float max_distance, query_filter filter) {
    vec3 unit;
    if (!usable_sweep(q, direction, max_distance, unit)) return false;
    // The search reads the filed colliders and leaves syncing the registry to its caller, so this
    // has to come before it.
    prepare_queries();
    return parts_->queries.cast(q, unit, max_distance, {filter.layer_mask, hits_triggers(filter.triggers)}, hit);
}

int physics_world::cast_all(const query_shape& q, vec3 direction, std::vector<ray_hit>& hits, float max_distance,
                            query_filter filter) {
    // Cleared before the input check, so that a refused query cannot leave the hits of an earlier
    // one in a reused vector.
    hits.clear();
    vec3 unit;
    if (!usable_sweep(q, direction, max_distance, unit)) return 0;
    prepare_queries();
    parts_->queries.cast_all(q, unit, max_distance, {filter.layer_mask, hits_triggers(filter.triggers)}, hits);
    return static_cast<int>(hits.size());
}

// Shared by the overlap and check calls: with a vector it collects every collider that touches,
// with null it only answers whether there is one.
bool physics_world::overlap(const query_shape& q, std::vector<collider*>* found, query_filter filter) {
    if (found != nullptr) found->clear();
    if (!usable(q)) return false;
    prepare_queries();
    bool any = false;
    // A null found also sets first_only, so a yes-or-no check ends at the first collider it meets.
    parts_->queries.overlap(q, {filter.layer_mask, hits_triggers(filter.triggers)}, found, found == nullptr, any);
    return any;
}

// ---- rays --------------------------------------------------------------------------------------------------------

bool physics_world::ray_cast(vec3 origin, vec3 direction, float max_distance, query_filter filter) {
    ray_hit hit;
    return cast(query_shape::sphere(origin, 0), direction, hit, max_distance, filter);
}

bool physics_world::ray_cast(vec3 origin, vec3 direction, ray_hit& hit, float max_distance, query_filter filter) {
    return cast(query_shape::sphere(origin, 0), direction, hit, max_distance, filter);
}

int physics_world::ray_cast_all(vec3 origin, vec3 direction, std::vector<ray_hit>& hits, float max_distance,
                                query_filter filter) {
    return cast_all(query_shape::sphere(origin, 0), direction, hits, max_distance, filter);
}

// Builds a new vector on each call; the overload that fills the caller's vector can reuse its
// capacity, which suits queries repeated every frame.
std::vector<ray_hit> physics_world::ray_cast_all(vec3 origin, vec3 direction, float max_distance, query_filter filter) {
    std::vector<ray_hit> hits;
    cast_all(query_shape::sphere(origin, 0), direction, hits, max_distance, filter);
    return hits;
}

bool physics_world::line_cast(vec3 start, vec3 end, query_filter filter) {
    ray_hit hit;
    return line_cast(start, end, hit, filter);
}

bool physics_world::line_cast(vec3 start, vec3 end, ray_hit& hit, query_filter filter) {
    // The difference serves as both direction and range: from (0,0,0) to (3,0,4) it is 5 long, so
    // nothing beyond 5 m is hit. When start equals end it has no length and the cast returns
    // false.
    const vec3 d = end - start;
    return ray_cast(start, d, hit, d.length(), filter);
}

// ---- spheres -----------------------------------------------------------------------------------------------------

bool physics_world::sphere_cast(vec3 origin, float radius, vec3 direction, float max_distance, query_filter filter) {
    ray_hit hit;
    return cast(query_shape::sphere(origin, radius), direction, hit, max_distance, filter);
}

bool physics_world::sphere_cast(vec3 origin, float radius, vec3 direction, ray_hit& hit, float max_distance,
                                query_filter filter) {
    return cast(query_shape::sphere(origin, radius), direction, hit, max_distance, filter);
}

int physics_world::sphere_cast_all(vec3 origin, float radius, vec3 direction, std::vector<ray_hit>& hits,
                                   float max_distance, query_filter filter) {
    return cast_all(query_shape::sphere(origin, radius), direction, hits, max_distance, filter);
}

std::vector<ray_hit> physics_world::sphere_cast_all(vec3 origin, float radius, vec3 direction, float max_distance,
                                                    query_filter filter) {
    std::vector<ray_hit> hits;
    cast_all(query_shape::sphere(origin, radius), direction, hits, max_distance, filter);
    return hits;
}

// The count comes from found rather than from overlap's result; refused input leaves found
// cleared, giving 0.
int physics_world::overlap_sphere(vec3 centre, float radius, std::vector<collider*>& found, query_filter filter) {
    overlap(query_shape::sphere(centre, radius), &found, filter);
    return static_cast<int>(found.size());
}

std::vector<collider*> physics_world::overlap_sphere(vec3 centre, float radius, query_filter filter) {
    std::vector<collider*> found;
    overlap(query_shape::sphere(centre, radius), &found, filter);
    return found;
}

bool physics_world::check_sphere(vec3 centre, float radius, query_filter filter) {
    return overlap(query_shape::sphere(centre, radius), nullptr, filter);
}

// Tests the one collider c instead of searching the world, so it does not go through overlap and
// has to repeat the shape check and the preparation. The filter still goes along to the test.
bool physics_world::check_sphere(const collider& c, vec3 centre, float radius, query_filter filter) {
    const query_shape q = query_shape::sphere(centre, radius);
    if (!usable(q)) return false;
    prepare_queries();
    return parts_->queries.touches(c, q, {filter.layer_mask, hits_triggers(filter.triggers)});
}

// ---- capsules ----------------------------------------------------------------------------------------------------

bool physics_world::capsule_cast(vec3 point1, vec3 point2, float radius, vec3 direction, float max_distance,
                                 query_filter filter) {
    ray_hit hit;
    return cast(capsule(point1, point2, radius), direction, hit, max_distance, filter);
}

bool physics_world::capsule_cast(vec3 point1, vec3 point2, float radius, vec3 direction, ray_hit& hit,
                                 float max_distance, query_filter filter) {
    return cast(capsule(point1, point2, radius), direction, hit, max_distance, filter);
}

// The returned count is hits.size() after the call, as hits from before are dropped, not added to.
int physics_world::capsule_cast_all(vec3 point1, vec3 point2, float radius, vec3 direction, std::vector<ray_hit>& hits,
                                    float max_distance, query_filter filter) {
    return cast_all(capsule(point1, point2, radius), direction, hits, max_distance, filter);
}

std::vector<ray_hit> physics_world::capsule_cast_all(vec3 point1, vec3 point2, float radius, vec3 direction,
                                                     float max_distance, query_filter filter) {
    std::vector<ray_hit> hits;
    cast_all(capsule(point1, point2, radius), direction, hits, max_distance, filter);
    return hits;
}

int physics_world::overlap_capsule(vec3 point1, vec3 point2, float radius, std::vector<collider*>& found,
                                   query_filter filter) {
    overlap(capsule(point1, point2, radius), &found, filter);
    return static_cast<int>(found.size());
}

std::vector<collider*> physics_world::overlap_capsule(vec3 point1, vec3 point2, float radius, query_filter filter) {
    std::vector<collider*> found;
    overlap(capsule(point1, point2, radius), &found, filter);
    return found;
}

// No list is wanted, so null is passed and the search may stop at the first touching collider.
bool physics_world::check_capsule(vec3 point1, vec3 point2, float radius, query_filter filter) {
    return overlap(capsule(point1, point2, radius), nullptr, filter);
}

} // namespace engine
