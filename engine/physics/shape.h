#pragma once
// Collider shapes placed in the world, and the geometry helpers the queries and the contact generation share.
// A box is oriented (centre, rotation, half extents); a capsule is the set of points within `radius` of the segment
// centre +- axis * half_length. A height field (terrain_collider.h) has a placement of its own: its samples over a
// horizontal rectangle from its corner, solid below the surface.
#include <cstdint>

#include "engine/math/bounds.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"

namespace engine {

enum class shape_kind : std::uint8_t { box, sphere, capsule, height_field };

class height_map;

// A world pose as the transform reports it: position, rotation, lossy scale.
struct pose {
    vec3 position;
    quat rotation;
    vec3 scale{1, 1, 1};

    vec3 apply(vec3 local) const { return position + rotation * vec3::scale(scale, local); }
};

// A height field as placed: its corner of lowest x and z, its size and its samples.
struct height_field_placement {
    vec3 corner;
    vec3 size; // metres: x and z across, y the height of a sample of 1
    // Owned by the terrain data, which outlives the collider that placed the shape.
    const height_map* heights = nullptr;
};

// Axis-aligned box by its corners; the physics' own form (engine::bounds is centre and extents).
struct aabb {
    vec3 lo, hi;

    bool overlaps(const aabb& o) const {
        return lo.x <= o.hi.x && hi.x >= o.lo.x && lo.y <= o.hi.y && hi.y >= o.lo.y && lo.z <= o.hi.z && hi.z >= o.lo.z;
    }
    aabb expanded(float by) const { return {lo - vec3{by, by, by}, hi + vec3{by, by, by}}; }
    aabb merged(const aabb& o) const { return {vec3::min(lo, o.lo), vec3::max(hi, o.hi)}; }
    bool finite() const;
    bounds to_bounds() const { return bounds::from_min_max(lo, hi); }
};

struct world_shape {
    shape_kind kind = shape_kind::sphere;
    vec3 centre;                  // box, sphere, capsule
    quat rotation;                // box axes
    vec3 half_extents;            // box
    float radius = 0;             // sphere, capsule
    vec3 axis{0, 1, 0};           // capsule, unit
    float half_length = 0;        // capsule: half the distance between the centres of its end spheres
    height_field_placement field; // height field

    aabb bounds() const;
    float volume() const;
    vec3 segment_start() const { return centre - axis * half_length; }
    vec3 segment_end() const { return centre + axis * half_length; }
    // Box frame conversions.
    vec3 to_local(vec3 p) const { return rotation.inverse() * (p - centre); }
    vec3 to_world(vec3 local) const { return centre + rotation * local; }
};

vec3 closest_on_segment(vec3 p, vec3 a, vec3 b);
// Closest points c1 on segment p1-q1 and c2 on p2-q2.
void closest_between_segments(vec3 p1, vec3 q1, vec3 p2, vec3 q2, vec3& c1, vec3& c2);
// The box's point nearest to p (p itself inside).
vec3 closest_on_box(const world_shape& box, vec3 p);
// Distance from p to the shape's surface; negative inside (for a box, minus the depth to its nearest face).
float signed_distance(const world_shape& s, vec3 p);

} // namespace engine
