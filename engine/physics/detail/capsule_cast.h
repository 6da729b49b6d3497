#pragma once
// Capsule casts and overlap tests against one shape. The capsule is the segment a-b grown by `radius` (with ends
// less than a micrometre apart: the sphere of shape_queries.h); directions are unit length. Like the sphere cast, a
// capsule cast whose start capsule overlaps the shape reports nothing, and one starting on the surface reports it
// only when it heads inwards.
#include "engine/physics/detail/shape_queries.h"

namespace engine {

bool capsule_cast_shape(const world_shape& s, vec3 a, vec3 b, float radius, vec3 direction, float max_distance,
                        cast_result& out);
// Distance from the segment a-b to the shape's surface; negative when the segment reaches inside.
float segment_distance(const world_shape& s, vec3 a, vec3 b);
// A sphere cast against a box, exact like sphere_cast_shape but testing only the feature region the cast enters:
// the face, or the three edges (with their corner) nearest the entry point.
bool sphere_cast_box_region(const world_shape& box, vec3 origin, float radius, vec3 direction, float max_distance,
                            cast_result& out);
// Touching counts as overlapping.
bool capsule_overlaps_shape(const world_shape& s, vec3 a, vec3 b, float radius);

} // namespace engine
