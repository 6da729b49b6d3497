#pragma once
// A material asset: a name, a shader name, a main colour, shader keywords and textures by property name (each with
// an offset and a scale). Shared through std::shared_ptr: writing to a material changes it for everything that
// uses it; a renderer's instance materials are private copies (see renderer.h).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/colour.h"
#include "engine/math/vec2.h"
#include "engine/render/texture.h"

namespace engine {

class material {
public:
    static constexpr std::string_view main_texture_property = "_MainTex";
    static constexpr std::string_view default_shader = "Standard";

    explicit material(std::string name = {}, std::string shader = std::string(default_shader));

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& shader() const { return shader_; }
    void set_shader(std::string shader) { shader_ = std::move(shader); }

    colour main_colour() const { return colour_; }
    void set_main_colour(colour c) { colour_ = c; }

    // Keywords are kept once each, in the order first enabled.
    void enable_keyword(std::string_view keyword);
    void disable_keyword(std::string_view keyword);
    bool is_keyword_enabled(std::string_view keyword) const;
    const std::vector<std::string>& keywords() const { return keywords_; }

    // Textures by property name; a property never set reads as no texture, offset (0, 0) and scale (1, 1).
    std::shared_ptr<texture> texture_property(std::string_view property) const;
    void set_texture_property(std::string_view property, std::shared_ptr<texture> tex);
    std::shared_ptr<texture> main_texture() const { return texture_property(main_texture_property); }
    void set_main_texture(std::shared_ptr<texture> tex) { set_texture_property(main_texture_property, std::move(tex)); }
    vec2 texture_offset(std::string_view property) const;
    void set_texture_offset(std::string_view property, vec2 offset);
    vec2 texture_scale(std::string_view property) const;
    void set_texture_scale(std::string_view property, vec2 scale);

    // Takes every property of the other material (shader, colour, keywords, textures); the name stays.
    void copy_properties_from(const material& other);

private:
    struct texture_slot {
        std::shared_ptr<texture> tex;
        vec2 offset{0, 0};
        vec2 scale{1, 1};
    };
    texture_slot& slot(std::string_view property);
    const texture_slot* find(std::string_view property) const;

    std::string name_;
    std::string shader_;
    colour colour_ = colour::white();
    std::vector<std::string> keywords_;
    std::map<std::string, texture_slot, std::less<>> textures_;
};

} // namespace engine
