#pragma once
// The pairs at rest: both colliders asleep or static and unchanged, so that no step looks at them, with their
// contact points as last found. Each pair is listed under both of its collider slots, so that a collider that moves,
// wakes or changes lets go of exactly its own pairs. Storage is reused.
#include <cstdint>
#include <vector>

#include "engine/physics/detail/contact_generation.h"

namespace engine {

struct resting_pair {
    std::uint32_t a = 0, b = 0; // collider slots, as detected (a's body looked)
    std::uint64_t lo = 0, hi = 0; // the colliders' creation serials, lo < hi
    bool trigger = false;
    std::uint32_t held = 0xffffffffu; // the pair tracker's id while it reports touching, else none
    manifold points;                  // contacts: as last found
};

class resting_pairs {
public:
    static constexpr std::uint32_t none = 0xffffffffu;

    // Room for the collider slots 0..n-1 (ahead of the step, so that a pair going to rest allocates nothing).
    void cover(std::size_t slots);
    std::uint32_t add(const resting_pair& p);
    resting_pair& operator[](std::uint32_t id) { return entries_[id].pair; }
    const resting_pair& operator[](std::uint32_t id) const { return entries_[id].pair; }
    bool any(std::uint32_t slot) const { return slot < head_.size() && head_[slot] != none; }
    std::size_t size() const { return count_; }
    // Calls fn(pair) for every pair of the collider slot and takes them out.
    template <class F>
    void take(std::uint32_t slot, F&& fn);
    void clear();

private:
    struct entry {
        resting_pair pair;
        std::uint32_t next[2] = {none, none}, prev[2] = {none, none}; // in the lists of a (0) and b (1)
        bool used = false;
    };
    int side(std::uint32_t id, std::uint32_t slot) const { return entries_[id].pair.a == slot ? 0 : 1; }
    void link(std::uint32_t id, std::uint32_t slot);
    void unlink(std::uint32_t id, std::uint32_t slot);
    void remove(std::uint32_t id);

    std::vector<entry> entries_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> head_; // per collider slot
    std::size_t count_ = 0;
};

template <class F>
void resting_pairs::take(std::uint32_t slot, F&& fn) {
    while (any(slot)) {
        const std::uint32_t id = head_[slot];
        fn(static_cast<const resting_pair&>(entries_[id].pair));
        remove(id);
    }
}

} // namespace engine
