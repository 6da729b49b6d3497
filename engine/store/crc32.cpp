/*
 * Computes the checksum one byte at a time, using a 256-entry table built at compile time.
 */
#include "engine/store/crc32.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::uint32_t, 256> make_table() {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Handles the bits lowest first; a 1 shifted out folds in the polynomial.
        for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

constexpr std::array<std::uint32_t, 256> table = make_table();

} // namespace

std::uint32_t crc32(std::span<const std::byte> data) {
    std::uint32_t c = 0xFFFFFFFFU;
    for (const std::byte b : data) c = table[(c ^ static_cast<std::uint32_t>(b)) & 0xFFU] ^ (c >> 8);
    // Empty input gives 0, as the start value cancels itself.
    return c ^ 0xFFFFFFFFU;
}

} // namespace engine
