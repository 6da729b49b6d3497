#pragma once
// What a navigation mesh is built from, in short: the count of the geometry's vertex floats and a 64-bit hash of
// their bytes, with the build settings as they are. Two builds with equal keys build the same mesh (a different
// geometry of the same size hashing alike is left to chance: one in 2^64).
#include <cstddef>
#include <cstdint>

#include "engine/nav/nav_build_settings.h"

namespace engine {

class nav_geometry;

struct nav_mesh_key {
    std::uint64_t vertex_floats = 0;
    std::uint64_t vertex_hash = 0;
    nav_build_settings settings;

    static nav_mesh_key of(const nav_geometry& geometry, const nav_build_settings& settings);
    bool operator==(const nav_mesh_key&) const = default;
};

// A 64-bit hash of bytes; the same bytes hash alike on every run and machine of one byte order.
std::uint64_t nav_hash_bytes(const void* data, std::size_t size);

} // namespace engine
