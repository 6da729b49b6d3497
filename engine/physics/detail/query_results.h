#pragma once
// The ordering rules the scene queries share: hits nearest first, equal distances in collider creation order;
// overlaps in creation order. The lists are reused: nothing is allocated once they have grown.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/detail/physics_registry.h"
#include "engine/physics/ray_hit.h"

namespace engine {

class collider;

struct sorted_hit {
    ray_hit hit;
    std::uint64_t serial; // the hit collider's creation serial
};

struct found_collider {
    collider* c;
    std::uint64_t serial;
};

inline void sort_into(std::vector<sorted_hit>& sorted, std::vector<ray_hit>& hits) {
    std::sort(sorted.begin(), sorted.end(), [](const sorted_hit& a, const sorted_hit& b) {
        return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance : a.serial < b.serial;
    });
    hits.clear();
    for (const sorted_hit& s : sorted) hits.push_back(s.hit);
}

inline void sort_into(std::vector<found_collider>& found, std::vector<collider*>& out) {
    std::sort(found.begin(), found.end(),
              [](const found_collider& a, const found_collider& b) { return a.serial < b.serial; });
    out.clear();
    for (const found_collider& f : found) out.push_back(f.c);
}

// The colliders whose bounds meet `box` and that `touches(entry, slot)` accepts, in creation order (into `out`
// unless it is null); stops at the first when `first_only`. `found` is the caller's scratch list.
template <class Touches>
void collect_overlaps(physics_registry& registry, const aabb& box, bool first_only, Touches&& touches,
                      std::vector<found_collider>& found, std::vector<collider*>* out, bool& any) {
    const auto& entries = registry.colliders();
    const auto& boxes = registry.boxes();
    found.clear();
    any = false;
    registry.grid().query_box(box, [&](std::uint32_t slot) {
        if (first_only && any) return;
        const collider_entry& e = entries[slot];
        if (!boxes[slot].overlaps(box) || !touches(e, slot)) return;
        collider* c = e.ref.get();
        if (c == nullptr) return;
        any = true;
        found.push_back({c, e.serial});
    });
    if (out != nullptr) sort_into(found, *out);
}

} // namespace engine
