/*
 * Turns a built navigation mesh into one block of bytes and back again. Writing fills the body
 * first, then puts a header with its length and hash in front. Reading goes in two stages: read
 * checks header, lengths and ranges and notes where each tile lies without copying it, then load
 * hashes the body, checks each tile against its own header and hands Detour a copy. The object
 * made by read keeps a view of the caller's bytes, so these must stay in place until the last
 * load.
 */
#include "engine/nav/nav_baked_mesh.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/nav/nav_detour.h"

namespace engine {
namespace {

// 28 bytes: the body's length starts at offset 12, its hash at 20 and the body at 28. The sum has
// to follow what write puts in front of the body and what read takes from it.
constexpr std::size_t header_bytes = 4 + 4 + 4 + 8 + 8;
constexpr std::size_t most_tiles = std::size_t{1} << 14;    // as many as a build makes
constexpr std::size_t most_polygons = std::size_t{1} << 22; // per tile, as many as a reference can tell apart

// Thirteen four-byte values come to 52 bytes, so a setting added to the struct changes its size
// and stops the build here.
static_assert(sizeof(nav_build_settings) == 13 * 4, "every build setting is in the key: add a new one to fields()");

// The settings field by field, in the order of the format.
template <class Settings, class F>
void fields(Settings& s, F&& f) {
    // Both write and read go through this list, so they cannot disagree about the order. Changing
    // the order or a type changes the bytes, which calls for a new format_version.
    f(s.agent_radius);
    f(s.agent_height);
    f(s.agent_climb);
    f(s.agent_slope);
    f(s.walkable_layers);
    f(s.cell_size);
    f(s.cell_height);
    f(s.max_edge_length);
    f(s.max_edge_error);
    f(s.min_region_area);
    f(s.merge_region_area);
    f(s.detail_sample_spacing);
    f(s.detail_max_error);
}

// Rounds up to a multiple of 4: 5 gives 8, while 8 stays 8.
std::size_t padded(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

// Appends values and raw bytes. The length of out is a multiple of 4 after each call, so padding
// the whole length is the same as padding the part just added.
class writer {
public:
    template <class T>
    void put(T value) {
        // Keeps structs out, whose padding bytes would otherwise end up in the file and its hash.
        static_assert(std::is_arithmetic_v<T>);
        bytes(&value, sizeof value);
    }
    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), p, p + n);
        // The bytes added here are zeros, so equal input gives equal bytes and an equal hash.
        out.resize(padded(out.size()));
    }
    std::vector<std::uint8_t> out;
};

// Reads fields in order; past the end it reads zeros and remembers that it ran out.
class reader {
public:
    explicit reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    template <class T>
    T get() {
        T value{};
        if (const std::uint8_t* p = take(sizeof value)) std::memcpy(&value, p, sizeof value);
        return value;
    }
    // The next n bytes (and their padding), or null past the end.
    const std::uint8_t* take(std::size_t n) {
        // at_ never passes the end, so the subtraction cannot wrap, even for a huge n read from
        // the data.
        if (n > bytes_.size() - at_) {
            // Stays set: a failed take does not move at_, so a later, smaller read may still
            // succeed with misplaced data. Callers therefore test ran_out before they rely on what
            // they read.
            short_ = true;
            return nullptr;
        }
        const std::uint8_t* p = bytes_.data() + at_;
        // The last part may lack its padding; at_ then stops at the end.
        at_ = std::min(bytes_.size(), at_ + padded(n));
        return p;
    }
    std::size_t at() const { return at_; }
    bool ran_out() const { return short_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool short_ = false;
};

// Why a tile's bytes are not a Detour tile of this mesh: its header's magic, version and counts against its length.
const char* tile_problem(const std::uint8_t* data, std::size_t size, std::size_t max_polygons) {
    if (size < sizeof(dtMeshHeader)) return "a tile shorter than its header";
    dtMeshHeader h;
    // Copied out because the bytes may not be aligned for the struct.
    std::memcpy(&h, data, sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC) return "a tile without Detour's magic";
    if (h.version != DT_NAVMESH_VERSION) return "a tile of another Detour version";
    const int counts[] = {h.vertCount,       h.polyCount,      h.maxLinkCount, h.detailMeshCount,
                          h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
    // Goes before the casts below, where a negative count would turn into a huge size.
    for (const int c : counts)
        if (c < 0) return "a tile with a negative count";
    if (static_cast<std::size_t>(h.polyCount) > max_polygons) return "a tile with more polygons than the mesh takes";
    auto part = [](std::size_t unit, int count) { return padded(unit * static_cast<std::size_t>(count)); };
    // Detour finds a tile's arrays by adding up these same padded sizes, so a length that differs
    // would put them outside the data. Four vertices, for example, take 4 * 12 = 48 bytes.
    const std::size_t expected =
        padded(sizeof(dtMeshHeader)) + part(sizeof(float) * 3, h.vertCount) + part(sizeof(dtPoly), h.polyCount) +
        part(sizeof(dtLink), h.maxLinkCount) + part(sizeof(dtPolyDetail), h.detailMeshCount) +
        part(sizeof(float) * 3, h.detailVertCount) + part(4, h.detailTriCount) + part(sizeof(dtBVNode), h.bvNodeCount) +
        part(sizeof(dtOffMeshConnection), h.offMeshConCount);
    return expected == size ? nullptr : "a tile whose length does not match its header";
}

} // namespace

std::vector<std::uint8_t> nav_baked_mesh::write(const nav_mesh_data& mesh, const nav_mesh_key& key,
                                                std::span<const std::string> names) {
    const dtNavMesh& m = *mesh.detour_->mesh;
    writer body;
    body.put(static_cast<std::uint32_t>(names.size()));
    for (const std::string& n : names) {
        body.put(static_cast<std::uint32_t>(n.size()));
        body.bytes(n.data(), n.size());
    }
    body.put(key.vertex_floats);
    body.put(key.vertex_hash);
    fields(key.settings, [&](auto v) { body.put(v); });
    const dtNavMeshParams& p = *m.getParams();
    for (const float o : p.orig) body.put(o);
    body.put(p.tileWidth);
    body.put(p.tileHeight);
    body.put(static_cast<std::int32_t>(p.maxTiles));
    body.put(static_cast<std::int32_t>(p.maxPolys));
    // In index order: read back in the same order, every tile takes its index again and every polygon its reference.
    std::uint32_t count = 0;
    // Unused slots have no header. They are skipped here and in the loop below alike, so the count
    // matches the tiles that follow.
    for (int i = 0; i < m.getMaxTiles(); ++i)
        if (const dtMeshTile* t = m.getTile(i); t != nullptr && t->header != nullptr) ++count;
    body.put(count);
    for (int i = 0; i < m.getMaxTiles(); ++i)
        if (const dtMeshTile* t = m.getTile(i); t != nullptr && t->header != nullptr) {
            body.put(static_cast<std::uint32_t>(t->dataSize));
            body.bytes(t->data, static_cast<std::size_t>(t->dataSize));
        }

    // Built last, since the header needs the finished body's length and hash.
    writer whole;
    whole.put(magic);
    whole.put(format_version);
    whole.put(static_cast<std::uint32_t>(DT_NAVMESH_VERSION));
    whole.put(static_cast<std::uint64_t>(body.out.size()));
    whole.put(nav_hash_bytes(body.out.data(), body.out.size()));
    whole.out.insert(whole.out.end(), body.out.begin(), body.out.end());
    // A member is not moved from by a plain return, so without the move the whole mesh would be
    // copied.
    return std::move(whole.out);
}

nav_baked_mesh nav_baked_mesh::read(std::span<const std::uint8_t> bytes) {
    nav_baked_mesh b;
    // Starts again from an empty object, so a refused mesh has no names, no tiles and a size of 0,
    // just the reason.
    auto refuse = [&](const char* why) {
        b = {};
        b.error_ = why;
        return b;
    };
    reader head(bytes);
    const auto found_magic = head.get<std::uint32_t>();
    const auto version = head.get<std::uint32_t>();
    const auto detour_version = head.get<std::uint32_t>();
    const auto body_size = head.get<std::uint64_t>();
    head.get<std::uint64_t>(); // the hash, checked by load
    if (head.ran_out()) return refuse("shorter than its header");
    if (found_magic != magic) return refuse("no baked navigation mesh (wrong magic)");
    if (version != format_version) return refuse("of another format version");
    if (detour_version != static_cast<std::uint32_t>(DT_NAVMESH_VERSION)) return refuse("of another Detour version");
    // The header was read in full, so there are at least 28 bytes and the subtraction cannot wrap.
    if (body_size > bytes.size() - header_bytes) return refuse("shorter than its length says");
    // Cuts off whatever follows, such as the next mesh of a table, so size() leads to it.
    b.bytes_ = bytes.first(header_bytes + static_cast<std::size_t>(body_size));

    reader body(b.bytes_.subspan(header_bytes));
    const auto name_count = body.get<std::uint32_t>();
    // Testing ran_out ends the loop early when the name count is far larger than the data.
    for (std::uint32_t i = 0; i < name_count && !body.ran_out(); ++i) {
        const auto size = body.get<std::uint32_t>();
        if (const std::uint8_t* n = body.take(size)) b.names_.emplace_back(reinterpret_cast<const char*>(n), size);
    }
    b.key_.vertex_floats = body.get<std::uint64_t>();
    b.key_.vertex_hash = body.get<std::uint64_t>();
    fields(b.key_.settings, [&](auto& v) { v = body.get<std::remove_reference_t<decltype(v)>>(); });
    for (float& o : b.origin_) o = body.get<float>();
    b.tile_width_ = body.get<float>();
    b.tile_depth_ = body.get<float>();
    b.max_tiles_ = body.get<std::int32_t>();
    b.max_polygons_ = body.get<std::int32_t>();
    const auto count = body.get<std::uint32_t>();
    // One test covers all the fields above, as reads past the end give zeros and set the flag.
    if (body.ran_out()) return refuse("shorter than its body");
    // The signs are tested before the casts. The tile count may not exceed the slots the mesh will
    // have.
    if (b.max_tiles_ <= 0 || static_cast<std::size_t>(b.max_tiles_) > most_tiles || b.max_polygons_ <= 0 ||
        static_cast<std::size_t>(b.max_polygons_) > most_polygons || count > static_cast<std::uint32_t>(b.max_tiles_))
        return refuse("with mesh parameters out of range");
    for (std::uint32_t i = 0; i < count && !body.ran_out(); ++i) {
        const auto size = body.get<std::uint32_t>();
        // Taken after the length and before the tile, and counted from the start of the whole: a
        // tile at 200 in the body has offset 228.
        const std::size_t offset = header_bytes + body.at();
        if (body.take(size) != nullptr) b.tiles_.push_back({offset, size});
    }
    if (body.ran_out()) return refuse("shorter than its tiles");
    if (b.tiles_.empty()) return refuse("without tiles");
    // Bytes left over mean the length and the contents disagree.
    if (header_bytes + body.at() != b.bytes_.size()) return refuse("longer than its tiles");
    return b;
}

bool nav_baked_mesh::named(std::string_view name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

std::unique_ptr<nav_mesh_data> nav_baked_mesh::load(std::string& why) const {
    if (!valid()) {
        why = error_;
        return nullptr;
    }
    std::uint64_t hash = 0;
    // The hash is the last 8 bytes of the header. Offset 20 is no multiple of 8, hence the copy.
    std::memcpy(&hash, bytes_.data() + header_bytes - sizeof hash, sizeof hash);
    if (nav_hash_bytes(bytes_.data() + header_bytes, bytes_.size() - header_bytes) != hash) {
        why = "its bytes do not match their hash";
        return nullptr;
    }
    // Owned from the start, so each early return below also frees the tiles added so far.
    std::unique_ptr<nav_mesh_data> out(new nav_mesh_data(key_.settings));
    out->baked_ = true;
    dtNavMesh& mesh = *out->detour_->mesh;
    dtNavMeshParams params{};
    std::memcpy(params.orig, origin_, sizeof origin_);
    params.tileWidth = tile_width_;
    // Detour's tile height is the extent along z, not upwards.
    params.tileHeight = tile_depth_;
    params.maxTiles = max_tiles_;
    params.maxPolys = max_polygons_;
    if (dtStatusFailed(mesh.init(&params))) {
        why = "Detour refuses its mesh parameters";
        return nullptr;
    }
    for (const tile& t : tiles_) {
        const std::uint8_t* data = bytes_.data() + t.offset;
        if (const char* problem = tile_problem(data, t.size, static_cast<std::size_t>(max_polygons_))) {
            why = problem;
            return nullptr;
        }
        // Detour links the tile in place, so it gets a copy of its own to keep and free.
        auto* copy = static_cast<unsigned char*>(dtAlloc(t.size, DT_ALLOC_PERM));
        if (copy == nullptr) {
            why = "no memory for a tile";
            return nullptr;
        }
        std::memcpy(copy, data, t.size);
        // With DT_TILE_FREE_DATA the mesh owns the copy once the call succeeds. After a failure it
        // is still ours, so it is freed here.
        if (dtStatusFailed(mesh.addTile(copy, static_cast<int>(t.size), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(copy);
            why = "Detour refuses a tile";
            return nullptr;
        }
    }
    if (dtStatusFailed(out->detour_->query->init(&mesh, nav_max_search_nodes))) {
        why = "the search";
        return nullptr;
    }
    return out;
}

} // namespace engine
