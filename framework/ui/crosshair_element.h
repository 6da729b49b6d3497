#pragma once
// One textured rectangle of a crosshair: its texture, size and offsets (screen pixels), tint, outline (pixels on
// every side, none at 0 or less) and whether it is drawn. Equal when the texture is the same asset and every other
// field is equal.
#include <cstddef>
#include <memory>

#include "engine/math/colour.h"
#include "engine/render/texture.h"

namespace TarvikFPSRuntime::UI {

class CrosshairElement {
public:
    using Texture = std::shared_ptr<engine::texture>;

    static constexpr float BarWidth = 3;    // pixels, of an element made from a texture alone
    static constexpr float BarLength = 15;  // pixels
    static constexpr float DefaultOutline = 1;

    // No texture, 0 x 0, white with a 1-pixel black outline, visible.
    static const CrosshairElement none;

    CrosshairElement() = default;
    CrosshairElement(Texture texture_, float width_, float height_, float xPositionOffset_, float yPositionOffset_,
                     engine::colour color_, float outlineAmount_, engine::colour outlineColor_, bool visible_)
        : texture(std::move(texture_)), width(width_), height(height_), xPositionOffset(xPositionOffset_),
          yPositionOffset(yPositionOffset_), color(color_), outlineAmount(outlineAmount_),
          outlineColor(outlineColor_), visible(visible_) {}
    CrosshairElement(Texture texture_, float width_, float height_, bool visible_)
        : texture(std::move(texture_)), width(width_), height(height_), visible(visible_) {}
    CrosshairElement(Texture texture_, float width_, float height_)
        : CrosshairElement(std::move(texture_), width_, height_, true) {}
    // A 3 x 15 bar of the texture.
    CrosshairElement(Texture texture_) : CrosshairElement(std::move(texture_), BarWidth, BarLength) {}
    operator Texture() const { return texture; }

    const Texture& GetTexture() const { return texture; }
    void SetTexture(Texture value) { texture = std::move(value); }
    float GetWidth() const { return width; }
    void SetWidth(float value) { width = value; }
    float GetHeight() const { return height; }
    void SetHeight(float value) { height = value; }
    float GetXPositionOffset() const { return xPositionOffset; }
    void SetXPositionOffset(float value) { xPositionOffset = value; }
    float GetYPositionOffset() const { return yPositionOffset; }
    void SetYPositionOffset(float value) { yPositionOffset = value; }
    engine::colour GetColor() const { return color; }
    void SetColor(engine::colour value) { color = value; }
    float GetOutlineAmount() const { return outlineAmount; }
    void SetOutlineAmount(float value) { outlineAmount = value; }
    engine::colour GetOutlineColor() const { return outlineColor; }
    void SetOutlineColor(engine::colour value) { outlineColor = value; }
    bool Visible() const { return visible; }
    void Visible(bool value) { visible = value; }

    bool Equals(const CrosshairElement& other) const;
    friend bool operator==(const CrosshairElement& a, const CrosshairElement& b) { return a.Equals(b); }
    std::size_t GetHashCode() const;

    Texture texture;
    float width = 0;
    float height = 0;
    float xPositionOffset = 0;
    float yPositionOffset = 0;
    engine::colour color = engine::colour::white();
    float outlineAmount = DefaultOutline;
    engine::colour outlineColor = engine::colour::black();
    bool visible = true;
};

} // namespace TarvikFPSRuntime::UI
