#pragma once
// Axis-aligned box given by its center and extents (half the size on each axis). The faces belong to the box:
// contains() and intersects() are inclusive.
#include "engine/math/vec3.h"

namespace engine {

struct bounds {
    vec3 center;
    vec3 extents;

    static constexpr bounds from_center_size(vec3 c, vec3 size) { return {c, size * 0.5f}; }
    static constexpr bounds from_min_max(vec3 lo, vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }

    constexpr vec3 min() const { return center - extents; }
    constexpr vec3 max() const { return center + extents; }
    constexpr vec3 size() const { return extents * 2.0f; }

    constexpr bool contains(vec3 p) const {
        const vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    constexpr bool intersects(const bounds& o) const {
        const vec3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
    }
    // Grows to take in the point (or the whole other box).
    constexpr void encapsulate(vec3 p) { set_min_max(vec3::min(min(), p), vec3::max(max(), p)); }
    constexpr void encapsulate(const bounds& o) { set_min_max(vec3::min(min(), o.min()), vec3::max(max(), o.max())); }
    // Grows every side by amount / 2 (the size by amount).
    constexpr void expand(float amount) { extents += vec3{amount, amount, amount} * 0.5f; }
    constexpr void set_min_max(vec3 lo, vec3 hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }

    // The point of the box nearest to p (p itself when inside).
    constexpr vec3 closest_point(vec3 p) const {
        const vec3 lo = min(), hi = max();
        return {p.x < lo.x ? lo.x : (p.x > hi.x ? hi.x : p.x), p.y < lo.y ? lo.y : (p.y > hi.y ? hi.y : p.y),
                p.z < lo.z ? lo.z : (p.z > hi.z ? hi.z : p.z)};
    }
    // Squared distance from p to the box; 0 inside.
    constexpr float sqr_distance(vec3 p) const { return (closest_point(p) - p).sqr_length(); }
};

constexpr bool operator==(const bounds& a, const bounds& b) { return a.center == b.center && a.extents == b.extents; }
constexpr bool operator!=(const bounds& a, const bounds& b) { return !(a == b); }

} // namespace engine
