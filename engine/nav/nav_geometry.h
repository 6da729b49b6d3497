#pragma once
// The triangles a navigation mesh is built from, in world space: the static, solid colliders of the scene on the
// walkable layers (boxes as they are; spheres and capsules by the box around them, turned with them; other
// shapes are left to their own data) and the terrains' height grids. Each triangle winds counter-clockwise seen from
// outside its solid, which is what the walkable-slope test reads.
#include <cstddef>
#include <vector>

#include "engine/math/vec3.h"

namespace engine {

class terrain;
class world;
struct world_shape;

class nav_geometry {
public:
    // Every active, enabled collider that is not a trigger, has no switched-on rigid body and lies on a layer of
    // the mask, and every active terrain with data on such a layer.
    static nav_geometry from_world(const world& w, int walkable_layers);

    void add_triangle(vec3 a, vec3 b, vec3 c, vec3 outward);
    void add_shape(const world_shape& s);
    void add_terrain(const terrain& t);
    // An upright box by its corners (tests and benchmarks).
    void add_box(vec3 lo, vec3 hi);

    const std::vector<float>& vertices() const { return vertices_; } // x, y, z per vertex, three per triangle
    std::size_t triangle_count() const { return vertices_.size() / 9; }
    bool empty() const { return vertices_.empty(); }
    bool operator==(const nav_geometry&) const = default;

private:
    void add_corners(const vec3 (&corners)[8]);

    std::vector<float> vertices_;
};

} // namespace engine
