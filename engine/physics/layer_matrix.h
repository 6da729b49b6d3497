#pragma once
// Which object layers collide with which (contacts and triggers; queries use masks instead). All pairs by default.
#include <array>
#include <cstdint>

namespace engine {

class layer_matrix {
public:
    layer_matrix() { rows_.fill(0xffffffffu); }

    // Layers outside 0..31 are refused (false).
    bool set(int a, int b, bool collide) {
        if (a < 0 || a > 31 || b < 0 || b > 31) return false;
        set_bit(a, b, collide);
        set_bit(b, a, collide);
        return true;
    }
    bool collides(int a, int b) const {
        if (a < 0 || a > 31 || b < 0 || b > 31) return false;
        return ((rows_[static_cast<std::size_t>(a)] >> static_cast<std::uint32_t>(b)) & 1u) != 0;
    }

private:
    void set_bit(int row, int col, bool on) {
        const std::uint32_t bit = 1u << static_cast<std::uint32_t>(col);
        auto& r = rows_[static_cast<std::size_t>(row)];
        r = on ? (r | bit) : (r & ~bit);
    }
    std::array<std::uint32_t, 32> rows_;
};

} // namespace engine
