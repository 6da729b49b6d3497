#pragma once
// Layer masks of queries: bit (layer & 31) of a 32-bit int selects an object layer. -1 selects every layer, 0 none.
// Layer 2 holds objects that casts skip unless a mask names it: the default query mask leaves it out.
#include <cstdint>

namespace engine {

inline constexpr int all_layers = -1;
inline constexpr int no_layers = 0;
inline constexpr int ignore_queries_layer = 2;
inline constexpr int default_query_layers = ~(1 << ignore_queries_layer);

constexpr int layer_bit(int layer) { return static_cast<int>(1u << (static_cast<std::uint32_t>(layer) & 31u)); }
constexpr bool mask_has_layer(int mask, int layer) {
    return ((static_cast<std::uint32_t>(mask) >> (static_cast<std::uint32_t>(layer) & 31u)) & 1u) != 0;
}

} // namespace engine
