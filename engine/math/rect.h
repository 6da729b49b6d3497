#pragma once
// Axis-aligned rectangle, (x, y) its minimum corner, usually in pixels. contains() is half-open: the minimum
// edges are inside, the maximum edges are not. A negative width or height is allowed and flips the edges.
#include "engine/math/vec2.h"

namespace engine {

struct rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr rect min_max(float x_min, float y_min, float x_max, float y_max) {
        return {x_min, y_min, x_max - x_min, y_max - y_min};
    }

    constexpr float xmin() const { return width < 0 ? x + width : x; }
    constexpr float xmax() const { return width < 0 ? x : x + width; }
    constexpr float ymin() const { return height < 0 ? y + height : y; }
    constexpr float ymax() const { return height < 0 ? y : y + height; }
    constexpr vec2 position() const { return {x, y}; }
    constexpr vec2 size() const { return {width, height}; }
    constexpr vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    constexpr bool contains(vec2 p) const { return p.x >= xmin() && p.x < xmax() && p.y >= ymin() && p.y < ymax(); }
    // True when the interiors overlap (touching edges do not).
    constexpr bool overlaps(const rect& o) const {
        return o.xmax() > xmin() && o.xmin() < xmax() && o.ymax() > ymin() && o.ymin() < ymax();
    }
};

constexpr bool operator==(const rect& a, const rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const rect& a, const rect& b) { return !(a == b); }

} // namespace engine
