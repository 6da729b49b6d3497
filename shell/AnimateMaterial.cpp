/*
 * Picks one material instance on the first frame, then moves its texture offset on every frame.
 * When the lookup fails, mat is left as it was.
 */
#include "shell/AnimateMaterial.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

void AnimateMaterial::on_first_frame() {
    engine::mesh_renderer* r = object().get_component<engine::mesh_renderer>();
    if (r == nullptr) {
        engine::log::warning("[AnimateMaterial] '" + object().name() + "' has no mesh renderer");
        return;
    }
    const auto& list = r->material_instances();
    // The signed index is checked before the cast, because a negative one would turn into a huge
    // unsigned position.
    if (materialIndex < 0 || materialIndex >= static_cast<int>(list.size())) {
        engine::log::warning("[AnimateMaterial] '" + object().name() + "' has no material " +
                             std::to_string(materialIndex));
        return;
    }
    mat = list[static_cast<std::size_t>(materialIndex)];
}

void AnimateMaterial::on_frame() {
    xOffset += xSpeed;
    yOffset += ySpeed;
    // The offsets grow even without a material; at the default 0.2, five frames add one whole
    // texture unit.
    if (mat) mat->set_texture_offset(engine::material::main_texture_property, {xOffset, yOffset});
}
