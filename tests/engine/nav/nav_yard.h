#pragma once
// A walled yard for the navigation tests: 40 x 40 m of paved ground (its top at y = 0) with a garden wall 10 m
// long, 1 m thick and 3 m high across the middle, from x = -5 to 5 at z = 0. Built as a scene is: objects first,
// then their creation steps.
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"

namespace nav_test {

using engine::vec3;

inline constexpr float wall_half_length = 5;
inline constexpr float wall_half_thickness = 0.5f;
inline constexpr float ground_half_size = 20;

inline engine::scene_object& add_block(engine::world& w, const char* name, vec3 centre, vec3 size) {
    engine::scene_object& o = w.create_object(name);
    o.transform().set_position(centre);
    o.add_component<engine::box_collider>(size);
    return o;
}

// with_surface: false leaves the yard without a navigation mesh.
inline void build_yard(engine::world& w, bool with_surface = true, const engine::nav_build_settings& settings = {}) {
    w.begin_build();
    add_block(w, "Paving", {0, -0.5f, 0}, {2 * ground_half_size, 1, 2 * ground_half_size});
    add_block(w, "Garden wall", {0, 1.5f, 0}, {2 * wall_half_length, 3, 2 * wall_half_thickness});
    if (with_surface) w.create_object("Navigation").add_component<engine::nav_mesh_surface>(settings);
    w.end_build();
}

} // namespace nav_test
