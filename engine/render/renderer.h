#pragma once
// Something drawn with materials. Its material list holds shared materials (assets). Asking for the instance
// materials (material_instances, material_instance) first replaces every shared material of the list by a private
// copy named "<name> (Instance)", once; from then on the list holds those copies, which the shared reads return
// too, until a shared list is set again. A copy of the renderer (instantiation) shares the original's list and
// makes its own instances when asked.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

class renderer : public component_of<renderer> {
public:
    static constexpr const char* instance_suffix = " (Instance)";

    renderer() = default;
    renderer(const renderer& other) : component_of(other), materials_(other.materials_) {}

    // The first material, or none.
    std::shared_ptr<material> shared_material() const;
    // Sets the first slot (adding it when the list is empty).
    void set_shared_material(std::shared_ptr<material> m);
    const std::vector<std::shared_ptr<material>>& shared_materials() const { return materials_; }
    void set_shared_materials(std::vector<std::shared_ptr<material>> list);

    std::shared_ptr<material> material_instance();
    const std::vector<std::shared_ptr<material>>& material_instances();
    // Uses the given materials as this renderer's own (no copies are made of them).
    void set_material_instance(std::shared_ptr<material> m);
    void set_material_instances(std::vector<std::shared_ptr<material>> list);
    bool instanced() const { return instanced_; }

private:
    void make_instances();

    std::vector<std::shared_ptr<material>> materials_;
    bool instanced_ = false;
};

} // namespace engine
