/*
 * Keeps one material list and a flag telling whether its entries count as this renderer's own.
 * Shared setters clear the flag; instance reads go through make_instances(), which copies the
 * entries in place once and sets it.
 */
#include "engine/render/renderer.h"

namespace engine {

std::shared_ptr<material> renderer::shared_material() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void renderer::set_shared_material(std::shared_ptr<material> m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_.front() = std::move(m);
    instanced_ = false;
}

void renderer::set_shared_materials(std::vector<std::shared_ptr<material>> list) {
    materials_ = std::move(list);
    instanced_ = false;
}

void renderer::make_instances() {
    if (instanced_) return;
    for (auto& m : materials_) {
        // Empty slots stay in place, so the indexes of the others hold.
        if (!m) continue;
        auto copy = std::make_shared<material>(*m);
        copy->set_name(m->name() + instance_suffix);
        m = std::move(copy);
    }
    instanced_ = true;
}

std::shared_ptr<material> renderer::material_instance() {
    make_instances();
    return shared_material();
}

const std::vector<std::shared_ptr<material>>& renderer::material_instances() {
    make_instances();
    return materials_;
}

void renderer::set_material_instance(std::shared_ptr<material> m) {
    // The flag covers the whole list, so the other slots must become private copies before the
    // first is replaced.
    make_instances();
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_.front() = std::move(m);
}

void renderer::set_material_instances(std::vector<std::shared_ptr<material>> list) {
    materials_ = std::move(list);
    // Marks the list as owned, so later instance reads return these same objects.
    instanced_ = true;
}

} // namespace engine
