/*
 * Stores a material's keywords in a vector and its texture slots in a map keyed by property name.
 * Setters go through slot(), which creates a missing entry; getters go through find(), which does
 * not, so reading an unset property leaves the map as it was. Texture, offset and scale share one
 * slot, so setting one first gives the other two their defaults.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {

material::material(std::string name, std::string shader) : name_(std::move(name)), shader_(std::move(shader)) {}

void material::enable_keyword(std::string_view keyword) {
    if (!is_keyword_enabled(keyword)) keywords_.emplace_back(keyword);
}

void material::disable_keyword(std::string_view keyword) {
    std::erase_if(keywords_, [keyword](const std::string& k) { return k == keyword; });
}

bool material::is_keyword_enabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

material::texture_slot& material::slot(std::string_view property) {
    // The map's std::less<> allows lookup by string_view; a key string is built only for a new
    // property.
    auto it = textures_.find(property);
    if (it == textures_.end()) it = textures_.emplace(std::string(property), texture_slot{}).first;
    return it->second;
}

const material::texture_slot* material::find(std::string_view property) const {
    const auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : &it->second;
}

std::shared_ptr<texture> material::texture_property(std::string_view property) const {
    const texture_slot* s = find(property);
    return s == nullptr ? nullptr : s->tex;
}

void material::set_texture_property(std::string_view property, std::shared_ptr<texture> tex) {
    // A null texture empties the slot's image but keeps its offset and scale.
    slot(property).tex = std::move(tex);
}

vec2 material::texture_offset(std::string_view property) const {
    const texture_slot* s = find(property);
    return s == nullptr ? vec2{0, 0} : s->offset;
}

void material::set_texture_offset(std::string_view property, vec2 offset) { slot(property).offset = offset; }

vec2 material::texture_scale(std::string_view property) const {
    const texture_slot* s = find(property);
    return s == nullptr ? vec2{1, 1} : s->scale;
}

void material::set_texture_scale(std::string_view property, vec2 scale) { slot(property).scale = scale; }

void material::copy_properties_from(const material& other) {
    if (&other == this) return;
    shader_ = other.shader_;
    colour_ = other.colour_;
    keywords_ = other.keywords_;
    // Replaces the whole map: slots only this material had are gone. Texture objects become
    // shared, offsets and scales stay separate.
    textures_ = other.textures_;
}

} // namespace engine
