/*
 * Makes named materials, supplies one shared default, and blends two surfaces' values into one for
 * a touching pair.
 */
#include "engine/physics/physic_material.h"

#include <algorithm>

namespace engine {

std::shared_ptr<physic_material> physic_material::make(std::string name) {
    auto m = std::make_shared<physic_material>();
    m->name = std::move(name);
    return m;
}

const physic_material& physic_material::fallback() {
    static const physic_material m{"Default", 0.6f, 0.6f, 0.0f, material_combine::average, material_combine::average};
    return m;
}

// The mode with the larger enum value wins, so swapping the surfaces changes nothing and
// reordering the enum changes results. Averaging 0.6 and 0.2 gives 0.4.
float combine_material_values(float a, material_combine mode_a, float b, material_combine mode_b) {
    switch (std::max(mode_a, mode_b)) {
    case material_combine::average:
        return (a + b) * 0.5f;
    case material_combine::minimum:
        return std::min(a, b);
    case material_combine::multiply:
        return a * b;
    case material_combine::maximum:
        return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

} // namespace engine
