#pragma once
// Contact points between two overlapping (or nearly touching) shapes, for the solver and the contact calls.
#include <array>

#include "engine/physics/shape.h"

namespace engine {

struct contact {
    vec3 point;
    vec3 normal;     // unit, from shape b towards shape a: moving a along it separates them
    float depth = 0; // metres of overlap; negative while apart by less than the margin
};

struct manifold {
    static constexpr int capacity = 8;
    int count = 0;
    std::array<contact, capacity> points;

    void add(const contact& c);
    float max_depth() const;
    void flip();
};

// False when the shapes are apart by more than margin (metres).
bool collide_shapes(const world_shape& a, const world_shape& b, float margin, manifold& out);

} // namespace engine
