#pragma once
// Surface values of a collider, shared by reference: colliders holding the same material compare equal by identity
// (game code uses the pointer as a surface key). Friction and bounciness feed the contact solver.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// How the values of the two touching surfaces combine; when the modes differ the later one in this list wins.
enum class material_combine : std::uint8_t { average, minimum, multiply, maximum };

struct physic_material {
    std::string name;
    float dynamic_friction = 0.6f; // while sliding, 0 = ice
    float static_friction = 0.6f;  // at rest
    float bounciness = 0;          // 0 = no bounce, 1 = keeps all its speed
    material_combine friction_combine = material_combine::average;
    material_combine bounce_combine = material_combine::average;

    static std::shared_ptr<physic_material> make(std::string name);
    // The values of a collider without a material.
    static const physic_material& fallback();
};

float combine_material_values(float a, material_combine mode_a, float b, material_combine mode_b);

} // namespace engine
