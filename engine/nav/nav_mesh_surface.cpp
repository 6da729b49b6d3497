/*
 * Hands the surface's life cycle to nav_mesh: adopted on creation, built in the first frame,
 * released on destruction; rebuild() adopts before building.
 */
#include "engine/nav/nav_mesh_surface.h"

#include "engine/nav/nav_mesh.h"

namespace engine {

void nav_mesh_surface::on_create() { nav_mesh::adopt(*this); }

void nav_mesh_surface::on_first_frame() { nav_mesh::build_due(*this); }

void nav_mesh_surface::on_destroy() { nav_mesh::release(*this); }

void nav_mesh_surface::rebuild() {
    nav_mesh::adopt(*this);
    nav_mesh::build_due(*this);
}

} // namespace engine
