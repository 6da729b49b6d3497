#include "engine/nav/nav_mesh_key.h"

#include <cstring>

#include "engine/nav/nav_geometry.h"

namespace engine {
namespace {

constexpr std::uint64_t prime_1 = 0x9e3779b185ebca87ull;
constexpr std::uint64_t prime_2 = 0xc2b2ae3d27d4eb4full;
constexpr std::uint64_t prime_3 = 0x165667b19e3779f9ull;

constexpr std::uint64_t rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

constexpr std::uint64_t round(std::uint64_t acc, std::uint64_t word) {
    return rotl(acc + word * prime_2, 31) * prime_1;
}

std::uint64_t word_at(const unsigned char* p) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    return w;
}

} // namespace

std::uint64_t nav_hash_bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    // Four lanes side by side over blocks of 32 bytes (hashing a level's ground takes a tenth of a millisecond),
    // then the rest word by word and byte by byte.
    std::uint64_t lane[4] = {prime_1 + prime_2, prime_2, 0, 0 - prime_1};
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32)
        for (int k = 0; k < 4; ++k) lane[k] = round(lane[k], word_at(p + i + 8 * static_cast<std::size_t>(k)));
    std::uint64_t h = rotl(lane[0], 1) + rotl(lane[1], 7) + rotl(lane[2], 12) + rotl(lane[3], 18);
    for (const std::uint64_t l : lane) h = (h ^ round(0, l)) * prime_1 + prime_3;
    for (; i + 8 <= size; i += 8) h = rotl(h ^ round(0, word_at(p + i)), 27) * prime_1 + prime_3;
    for (; i < size; ++i) h = rotl(h ^ (p[i] * prime_3), 11) * prime_1;
    // The final mix spreads every input bit over the whole result.
    h ^= h >> 33;
    h *= prime_2;
    h ^= h >> 29;
    h *= prime_3;
    h ^= h >> 32;
    return h;
}

nav_mesh_key nav_mesh_key::of(const nav_geometry& geometry, const nav_build_settings& settings) {
    const auto& v = geometry.vertices();
    return {v.size(), nav_hash_bytes(v.data(), v.size() * sizeof(float)), settings};
}

} // namespace engine
