#pragma once
// Counts every heap allocation of the program: benchmarks read the count around their measured loop.
#include <atomic>
#include <cstddef>

namespace bench {
inline std::atomic<std::size_t> allocations{0};
}
