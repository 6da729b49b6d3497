#pragma once
// Combines hashes of several fields into one.
#include <cstddef>
#include <functional>

namespace TarvikFPSRuntime {

template <class... T>
std::size_t CombineHashes(const T&... fields) {
    std::size_t seed = 0;
    ((seed ^= std::hash<T>{}(fields) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2)), ...);
    return seed;
}

} // namespace TarvikFPSRuntime
