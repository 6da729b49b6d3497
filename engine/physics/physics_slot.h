#pragma once
// Where a collider or rigid body is filed in a physics world: the world's serial (so that a slot of a world that has
// gone, or of another world, is never used) and the slot index. The components hold it by value, so it sits beside
// them; only the physics world's machinery reads or writes it.
#include <cstdint>
#include <limits>

namespace engine {

struct physics_slot {
    static constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t world_serial = 0;
    std::uint32_t index = none;

    bool filed() const { return index != none; }
    void clear() { *this = {}; }
};

} // namespace engine
