/*
 * Works the offset out afresh from the game time every frame instead of adding to the last one, so
 * the speed does not depend on the frame rate: at 0.1, ten seconds give 1.
 */
#include "shell/TextureMove.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

void TextureMove::on_first_frame() {
    if (engine::renderer* r = object().get_component<engine::renderer>()) rend = *r;
}

void TextureMove::on_frame() {
    engine::renderer* r = rend.get();
    if (r == nullptr) return;
    if (const std::shared_ptr<engine::material> m = r->material_instance())
        m->set_texture_offset(engine::material::main_texture_property,
                              {0, static_cast<float>(engine::time().time) * scrollSpeed});
}
