/*
 * Collects the static walkable ground of a world as one flat list of triangle floats. from_world
 * picks the colliders and terrains; add_shape turns a collider into eight box corners, add_corners
 * cuts those into twelve triangles, and add_terrain turns a height grid into two triangles per
 * cell. Both routes end in put_triangle, which settles the winding from an outward direction, so
 * their callers need not list corners in a particular turn.
 */
#include "engine/nav/nav_geometry.h"

#include <utility>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape.h"
#include "engine/terrain/terrain.h"

namespace engine {
namespace {

// A collider whose body is switched off still counts as ground; one with a live body may move away
// from a mesh built over it.
bool is_static(const collider& c) {
    const rigid_body* body = c.attached_rigid_body();
    return body == nullptr || !body->active_and_enabled();
}

// Corner i of a box: bit 0 picks +x, bit 1 +y, bit 2 +z.
constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};

// Writes the triangle's nine floats at `out`, wound counter-clockwise seen from `outward`; returns where the next go.
float* put_triangle(float* out, vec3 a, vec3 b, vec3 c, vec3 outward) {
    // Swapping two corners reverses the winding without moving a vertex. A dot product of zero, as
    // a degenerate triangle gives, keeps the order as passed.
    if (vec3::dot(vec3::cross(b - a, c - a), outward) < 0) std::swap(b, c);
    for (const vec3 v : {a, b, c}) {
        *out++ = v.x;
        *out++ = v.y;
        *out++ = v.z;
    }
    return out;
}

} // namespace

nav_geometry nav_geometry::from_world(const world& w, int walkable_layers) {
    nav_geometry g;
    for (const collider* c : w.find_objects_of_type<collider>()) {
        if (c->is_trigger() || !is_static(*c) || !mask_has_layer(walkable_layers, c->layer())) continue;
        g.add_shape(c->current_shape());
    }
    for (const terrain* t : terrain::active_terrains())
        if (t->data() != nullptr && mask_has_layer(walkable_layers, t->object().layer())) g.add_terrain(*t);
    return g;
}

void nav_geometry::add_triangle(vec3 a, vec3 b, vec3 c, vec3 outward) {
    vertices_.resize(vertices_.size() + 9);
    put_triangle(vertices_.data() + vertices_.size() - 9, a, b, c, outward);
}

void nav_geometry::add_corners(const vec3 (&corners)[8]) {
    vec3 centre;
    for (const vec3& v : corners) centre += v * 0.125f;
    for (const auto& f : faces) {
        const vec3 a = corners[f[0]], b = corners[f[1]], c = corners[f[2]], d = corners[f[3]];
        // From the box's centre to the face's centre, which points out of the solid however the
        // box is turned.
        const vec3 outward = (a + b + c + d) * 0.25f - centre;
        add_triangle(a, b, c, outward);
        add_triangle(a, c, d, outward);
    }
}

void nav_geometry::add_shape(const world_shape& s) {
    vec3 half = s.half_extents;
    quat turn = s.rotation;
    switch (s.kind) {
    case shape_kind::box:
        break;
    case shape_kind::sphere:
        half = {s.radius, s.radius, s.radius};
        turn = quat::identity();
        break;
    case shape_kind::capsule:
        // The box's y axis is turned onto the capsule's axis: radius 0.5 and half_length 1 give
        // half extents 0.5, 1.5, 0.5.
        half = {s.radius, s.half_length + s.radius, s.radius};
        turn = quat::from_to_rotation(vec3::up(), s.axis);
        break;
    default:
        return; // other shapes (terrain) come from their own data
    }
    vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // Corner 5 (binary 101) is +x, -y, +z, the numbering the faces table relies on.
        const vec3 local{(i & 1) != 0 ? half.x : -half.x, (i & 2) != 0 ? half.y : -half.y,
                         (i & 4) != 0 ? half.z : -half.z};
        corners[i] = s.centre + turn * local;
    }
    add_corners(corners);
}

void nav_geometry::add_box(vec3 lo, vec3 hi) {
    world_shape s;
    s.kind = shape_kind::box;
    s.centre = (lo + hi) * 0.5f;
    s.half_extents = (hi - lo) * 0.5f;
    add_shape(s);
}

void nav_geometry::add_terrain(const terrain& t) {
    const terrain_data& d = *t.data();
    const vec3 origin = t.position();
    const vec3 size = d.size();
    // A flat terrain is one quad; a height map gives two triangles per grid cell.
    const int n = d.heightmap_resolution() >= 2 ? d.heightmap_resolution() : 2;
    // n is at least 2 here, so the divisions by n - 1 below never divide by zero.
    const auto side = static_cast<std::size_t>(n);
    const float step_x = size.x / static_cast<float>(n - 1), step_z = size.z / static_cast<float>(n - 1);
    // The grid's points once (each is a corner of up to six triangles), then the triangles written in place.
    std::vector<vec3> grid(side * side);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x)
            grid[static_cast<std::size_t>(z) * side + static_cast<std::size_t>(x)] =
                origin + vec3{step_x * static_cast<float>(x), d.height(x, z), step_z * static_cast<float>(z)};
    const std::size_t first = vertices_.size();
    // Two triangles of nine floats per cell: a 129 by 129 grid has 128 * 128 cells, so 294912
    // floats. The resize comes before the pointer is taken, as it may move the storage.
    vertices_.resize(first + (side - 1) * (side - 1) * 18);
    float* out = vertices_.data() + first;
    for (std::size_t z = 0; z + 1 < side; ++z)
        for (std::size_t x = 0; x + 1 < side; ++x) {
            const vec3* row = &grid[z * side + x];
            const vec3 a = row[0], b = row[1], c = row[side + 1], e = row[side];
            out = put_triangle(out, a, b, c, vec3::up());
            out = put_triangle(out, a, c, e, vec3::up());
        }
}

} // namespace engine
