#include "engine/nav/nav_mesh.h"

#include <chrono>
#include <memory>

#include "engine/app/log.h"
#include "engine/app/world_service.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh_surface.h"

namespace engine {
namespace {

struct nav_state {
    handle<nav_mesh_surface> surface;
    std::unique_ptr<nav_mesh_data> mesh;
    bool due = false;
};

nav_state* state() { return world_service<nav_state>::find(); }

void build(nav_state& s, nav_mesh_surface& surface, double& seconds) {
    s.due = false;
    const auto start = std::chrono::steady_clock::now();
    const nav_build_settings& settings = surface.settings();
    s.mesh = nav_mesh_data::build(nav_geometry::from_world(world::current(), settings.walkable_layers), settings);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (s.mesh == nullptr) log::warning("scene object '" + surface.object().name() + "' has no navigation mesh");
}

} // namespace

void nav_mesh::adopt(nav_mesh_surface& surface) {
    nav_state& s = world_service<nav_state>::get();
    if (nav_mesh_surface* old = s.surface.get(); old != nullptr && old != &surface)
        log::warning("navigation surface of '" + surface.object().name() + "' replaces that of '" +
                     old->object().name() + "'");
    s.surface = surface;
    s.mesh.reset();
    s.due = true;
}

void nav_mesh::release(const nav_mesh_surface& surface) {
    nav_state* s = state();
    // A surface being destroyed already reads empty through its handle.
    if (s == nullptr || (!s->surface.empty() && s->surface.get() != &surface)) return;
    s->surface.reset();
    s->mesh.reset();
    s->due = false;
}

void nav_mesh::build_due(const nav_mesh_surface& surface) {
    nav_state* s = state();
    if (s != nullptr && s->due && s->surface.get() == &surface) build(*s, *s->surface, s->surface->build_seconds_);
}

const nav_mesh_data* nav_mesh::current() {
    nav_state* s = state();
    if (s == nullptr) return nullptr;
    if (s->due) {
        if (nav_mesh_surface* surface = s->surface.get())
            build(*s, *surface, surface->build_seconds_);
        else
            s->due = false;
    }
    return s->mesh.get();
}

nav_mesh_hit nav_mesh::sample_position(vec3 source, float max_distance, std::int32_t area_mask) {
    if (const nav_mesh_data* m = current()) return m->sample_position(source, max_distance, area_mask);
    return {source, 0.0f, true};
}

bool nav_mesh::calculate_path(vec3 from, vec3 to, std::int32_t area_mask, nav_path& out) {
    if (const nav_mesh_data* m = current()) return m->calculate_path(from, to, area_mask, out);
    out.clear();
    out.corners.push_back(from);
    out.corners.push_back(to);
    out.status = nav_path_status::complete;
    return true;
}

} // namespace engine
