#pragma once
// Casts and overlap tests of one shape. Directions are unit length. A cast whose origin lies inside the shape (for a
// sphere cast: whose start sphere overlaps it) reports nothing, and a cast starting on the surface reports it only
// when it heads inwards.
#include "engine/physics/shape.h"

namespace engine {

struct cast_result {
    float distance = 0;
    vec3 point;  // on the shape's surface
    vec3 normal; // unit, outwards at point
};

bool ray_shape(const world_shape& s, vec3 origin, vec3 direction, float max_distance, cast_result& out);
bool sphere_cast_shape(const world_shape& s, vec3 origin, float radius, vec3 direction, float max_distance,
                       cast_result& out);
// Touching counts as overlapping.
bool sphere_overlaps_shape(const world_shape& s, vec3 centre, float radius);
// Slab test of the ray against the box; false when it misses within max_distance.
bool ray_aabb(const aabb& box, vec3 origin, vec3 inverse_direction, float max_distance);

} // namespace engine
