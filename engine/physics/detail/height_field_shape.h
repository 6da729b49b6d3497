#pragma once
// A height field placed in the world (shape_kind::height_field, placed as the shape's `field`). The field is solid
// below its surface inside its x-z rectangle: a point under the surface lies inside it, so casts starting there report
// nothing. Its sides are not walls: a cast coming in sideways below the surface does not hit them. Rotation and scale
// do not apply to terrain.
#include "engine/physics/detail/contact_generation.h"
#include "engine/physics/detail/shape_queries.h"

namespace engine {

aabb height_field_bounds(const world_shape& s);
bool height_field_ray(const world_shape& s, vec3 origin, vec3 direction, float max_distance, cast_result& out);
bool height_field_sphere_cast(const world_shape& s, vec3 origin, float radius, vec3 direction, float max_distance,
                              cast_result& out);
bool height_field_capsule_cast(const world_shape& s, vec3 a, vec3 b, float radius, vec3 direction, float max_distance,
                               cast_result& out);
// Distance from the point (or the segment) to the surface, negative below it; surfaces farther than one grid cell
// may read as infinitely far (above) or one cell deep (below).
float height_field_point_distance(const world_shape& s, vec3 p);
float height_field_segment_distance(const world_shape& s, vec3 a, vec3 b);
bool height_field_overlaps_capsule(const world_shape& s, vec3 a, vec3 b, float radius);
// The surface point nearest to p (p itself below the surface).
vec3 height_field_closest_point(const world_shape& s, vec3 p);
// Contacts of a box, sphere or capsule (`other`) resting on or sinking into the field; normals point from the
// field towards `other`.
bool height_field_contacts(const world_shape& other, const world_shape& field, float margin, manifold& out);

} // namespace engine
