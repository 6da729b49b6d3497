#pragma once
// The pieces of a moving capsule's first touch with a static shape, feature by feature. The moving capsule is the
// segment a-b grown by `radius`, travelling along the unit direction d; a point or segment feature of the static
// shape carries no radius of its own (fold a sphere's or capsule's radius into `radius`). A cast whose start
// already overlaps a feature reports nothing from it. Normals point from the static feature towards the capsule;
// points lie on the feature (for a folded radius the caller moves them out to its surface).
#include "engine/physics/detail/shape_queries.h"

namespace engine {

// The capsule (its end spheres included) meeting the point p.
bool sweep_segment_point(vec3 a, vec3 b, float radius, vec3 d, float max_distance, vec3 p, cast_result& out);
// The insides of both segments meeting (where neither end is involved).
bool sweep_segment_segment(vec3 a, vec3 b, float radius, vec3 d, float max_distance, vec3 e0, vec3 e1,
                           cast_result& out);
// A sphere of `radius` at o meeting the segment e0-e1 (ends included).
bool sweep_point_segment(vec3 o, float radius, vec3 d, float max_distance, vec3 e0, vec3 e1, cast_result& out);
// Keeps the nearer of two results; true when `candidate` won.
bool keep_nearer(bool found, cast_result& best, const cast_result& candidate);

} // namespace engine
