#include "engine/nav/nav_mesh.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/log.h"
#include "engine/app/world_service.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/nav/nav_baked_mesh.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh_key.h"
#include "engine/nav/nav_mesh_surface.h"

namespace engine {
namespace {

// A built mesh and the key of what it was built from: the same triangles with the same settings build the same
// mesh, so a level loaded again (a restart, a replay) takes it instead of building it again.
struct built_mesh {
    nav_mesh_key key;
    std::shared_ptr<const nav_mesh_data> mesh; // null: the build failed (it fails again on the same input)
};

// The meshes of the levels played last, newest first; held by the run's world, so a new run builds afresh.
constexpr std::size_t kept_meshes = 4;

struct nav_state {
    handle<nav_mesh_surface> surface;
    std::shared_ptr<const nav_mesh_data> mesh;
    nav_mesh_key key;        // of mesh
    std::string source_name; // the surface's object the mesh was made for
    bool due = false;
    std::vector<built_mesh> built;
    std::vector<nav_baked_mesh> baked;

    std::shared_ptr<const nav_mesh_data> mesh_for(const std::string& name, const nav_mesh_key& k,
                                                  const nav_geometry& geometry) {
        for (std::size_t i = 0; i < built.size(); ++i) {
            if (built[i].key != k) continue;
            std::rotate(built.begin(), built.begin() + static_cast<std::ptrdiff_t>(i),
                        built.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            return built.front().mesh;
        }
        std::shared_ptr<const nav_mesh_data> made = read_baked(name, k);
        if (made == nullptr) made = nav_mesh_data::build(geometry, k.settings);
        if (built.size() == kept_meshes) built.pop_back();
        built.insert(built.begin(), {k, made});
        return made;
    }

    // The baked mesh of the key; null (with a log line when one is corrupt, or one of the name is of another key)
    // when there is none to read.
    std::unique_ptr<nav_mesh_data> read_baked(const std::string& name, const nav_mesh_key& k) const {
        const nav_baked_mesh* named = nullptr;
        for (const nav_baked_mesh& b : baked) {
            if (b.key() == k) {
                std::string why;
                if (std::unique_ptr<nav_mesh_data> m = b.load(why)) return m;
                log::warning("baked navigation mesh of '" + name + "' is corrupt (" + why + "): building it");
                return nullptr;
            }
            if (b.named(name)) named = &b;
        }
        if (named != nullptr)
            log::warning("baked navigation mesh of '" + name + "' is stale (" + stale_part(named->key(), k) +
                         " changed since it was baked): building it");
        return nullptr;
    }

    static std::string stale_part(const nav_mesh_key& baked_key, const nav_mesh_key& k) {
        const bool ground = baked_key.vertex_floats != k.vertex_floats || baked_key.vertex_hash != k.vertex_hash;
        const bool settings = baked_key.settings != k.settings;
        return ground && settings ? "its ground and its build settings" : ground ? "its ground" : "its build settings";
    }
};

nav_state* state() { return world_service<nav_state>::find(); }

void build(nav_state& s, nav_mesh_surface& surface, double& seconds) {
    s.due = false;
    const auto start = std::chrono::steady_clock::now();
    const nav_build_settings& settings = surface.settings();
    const nav_geometry geometry = nav_geometry::from_world(world::current(), settings.walkable_layers);
    s.key = nav_mesh_key::of(geometry, settings);
    s.source_name = surface.object().name();
    s.mesh = s.mesh_for(s.source_name, s.key, geometry);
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

void nav_mesh::seed(std::span<const std::uint8_t> table) {
    nav_state& s = world_service<nav_state>::get();
    for (std::size_t at = 0, n = 0; at < table.size(); ++n) {
        nav_baked_mesh b = nav_baked_mesh::read(table.subspan(at));
        if (!b.valid()) {
            log::warning("baked navigation mesh " + std::to_string(n) + " is corrupt (" + b.error() +
                         "): it and those after it are left out");
            return;
        }
        at += b.size();
        s.baked.push_back(std::move(b));
    }
}

std::vector<std::uint8_t> nav_mesh::bake_current() {
    const nav_mesh_data* m = current();
    if (m == nullptr) return {};
    const nav_state& s = *state();
    return nav_baked_mesh::write(*m, s.key, std::span<const std::string>(&s.source_name, 1));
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
