#pragma once
// A navigation mesh baked ahead (at build time) as bytes, so that a level loads its mesh without building it:
// Detour's tiles of a built mesh, under the key it was built from (nav_mesh_key) and the names of the surfaces' scene
// objects it was built for (levels sharing their ground share a mesh), in a format of the engine's own with its
// version and a hash of the whole.
//
// Layout, in the machine's byte order, every part a multiple of 4 bytes:
//   header: magic "NAVB", format version, Detour's tile version, then (64-bit) the length of the body and its hash;
//   body:   the name count, then each name's length and bytes (padded); the key: vertex float count and hash
//           (64-bit), the settings; Detour's mesh parameters: origin, tile width and depth, most tiles, most polygons
//           per tile; the tile count, then each tile's length and bytes (padded).
// Baked meshes lie one after another in a table (see nav_mesh::seed).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nav/nav_mesh_key.h"

namespace engine {

class nav_mesh_data;

class nav_baked_mesh {
public:
    static constexpr std::uint32_t magic = 0x4256414e; // "NAVB" in little-endian order
    static constexpr std::uint32_t format_version = 1;

    // The mesh's bytes, named after the surfaces' objects it is for.
    static std::vector<std::uint8_t> write(const nav_mesh_data& mesh, const nav_mesh_key& key,
                                           std::span<const std::string> names);

    // The baked mesh at the start of the bytes, its header and body read (the hash is checked by load): invalid,
    // with the reason, when the magic, a version or a length does not hold.
    static nav_baked_mesh read(std::span<const std::uint8_t> bytes);

    bool valid() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Bytes of the whole baked mesh, header and body: where the next one of a table starts. 0 when invalid.
    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::string>& names() const { return names_; }
    bool named(std::string_view name) const;
    const nav_mesh_key& key() const { return key_; }

    // The mesh, from the tiles as they are (Detour's own set-up, no build). Null, with the reason in `why`, when
    // the body's hash does not match or Detour refuses a tile.
    std::unique_ptr<nav_mesh_data> load(std::string& why) const;

private:
    struct tile {
        std::size_t offset = 0; // into bytes_
        std::size_t size = 0;
    };

    std::span<const std::uint8_t> bytes_;
    std::string error_;
    std::vector<std::string> names_;
    nav_mesh_key key_;
    float origin_[3] = {};
    float tile_width_ = 0, tile_depth_ = 0;
    std::int32_t max_tiles_ = 0, max_polygons_ = 0;
    std::vector<tile> tiles_;
};

} // namespace engine
