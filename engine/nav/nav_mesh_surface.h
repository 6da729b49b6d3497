#pragma once
// Scene data that gives its scene a navigation mesh: the agent the mesh is built for and the layers whose static
// colliders and terrains carry it. The mesh is built from the scene as loaded, once, at the latest in the first
// frame (see nav_mesh.h), and goes with the surface. One surface per scene.
#include "engine/core/component.h"
#include "engine/nav/nav_build_settings.h"

namespace engine {

class nav_mesh_data;

class nav_mesh_surface : public component_of<nav_mesh_surface> {
public:
    nav_mesh_surface() = default;
    explicit nav_mesh_surface(const nav_build_settings& settings) : settings_(settings) {}

    const nav_build_settings& settings() const { return settings_; }
    // Takes effect at the next build.
    void set_settings(const nav_build_settings& settings) { settings_ = settings; }

    // Builds the mesh again from the scene as it is now (after level changes made by code).
    void rebuild();
    // Seconds of real time the last build took (0 before the first).
    double build_seconds() const { return build_seconds_; }

    void on_create() override;
    void on_first_frame() override;
    void on_destroy() override;

private:
    friend class nav_mesh;
    nav_build_settings settings_;
    double build_seconds_ = 0;
};

} // namespace engine
