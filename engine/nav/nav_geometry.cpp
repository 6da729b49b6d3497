#include "engine/nav/nav_geometry.h"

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

bool is_static(const collider& c) {
    const rigid_body* body = c.attached_rigid_body();
    return body == nullptr || !body->active_and_enabled();
}

// Corner i of a box: bit 0 picks +x, bit 1 +y, bit 2 +z.
constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};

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
    if (vec3::dot(vec3::cross(b - a, c - a), outward) < 0) std::swap(b, c);
    for (const vec3 v : {a, b, c}) vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
}

void nav_geometry::add_corners(const vec3 (&corners)[8]) {
    vec3 centre;
    for (const vec3& v : corners) centre += v * 0.125f;
    for (const auto& f : faces) {
        const vec3 a = corners[f[0]], b = corners[f[1]], c = corners[f[2]], d = corners[f[3]];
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
        half = {s.radius, s.half_length + s.radius, s.radius};
        turn = quat::from_to_rotation(vec3::up(), s.axis);
        break;
    default:
        return; // other shapes (terrain) come from their own data
    }
    vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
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
    const float step_x = size.x / static_cast<float>(n - 1), step_z = size.z / static_cast<float>(n - 1);
    auto at = [&](int x, int z) {
        return origin + vec3{step_x * static_cast<float>(x), d.height(x, z), step_z * static_cast<float>(z)};
    };
    vertices_.reserve(vertices_.size() + static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(n - 1) * 18);
    for (int z = 0; z + 1 < n; ++z)
        for (int x = 0; x + 1 < n; ++x) {
            add_triangle(at(x, z), at(x + 1, z), at(x + 1, z + 1), vec3::up());
            add_triangle(at(x, z), at(x + 1, z + 1), at(x, z + 1), vec3::up());
        }
}

} // namespace engine
