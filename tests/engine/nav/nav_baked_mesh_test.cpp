// Navigation meshes baked ahead: read back instead of built when their key matches the scene's ground and settings,
// left for a build (with one log line) when stale, and refused (with one log line, never a crash) when corrupt.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/nav/nav_baked_mesh.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_key.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/scene/scene_manager.h"
#include "nav_yard.h"
#include "same_paths.h"

namespace {

using engine::nav_mesh;
using engine::vec3;
using nav_test::add_block;

// A paved causeway 150 m long and 30 m wide (three tiles of 64 m at the default cell size) with a wall across
// each tile, the middle one at `middle_wall_x`; its surface's object named `surface`.
void build_causeway(engine::world& w, float middle_wall_x = 0, const engine::nav_build_settings& settings = {},
                    const char* surface = "Navigation") {
    // Callers read nav_mesh::current() as soon as this returns, without a step, so the mesh has to
    // be in place once end_build is done. A table to be read must therefore be seeded before this
    // is called.
    w.begin_build();
    add_block(w, "Causeway", {0, -0.5f, 0}, {150, 1, 30});
    // The outer walls reach from z -14 to 6 and the middle one from -6 to 14, on ground from -15
    // to 15. The wide gaps, 9 m each, so lie on alternate sides, and a path along the causeway has
    // to weave through them.
    add_block(w, "West wall", {-48, 1.5f, -4}, {1, 3, 20});
    add_block(w, "Middle wall", {middle_wall_x, 1.5f, 4}, {1, 3, 20});
    add_block(w, "East wall", {48, 1.5f, -4}, {1, 3, 20});
    w.create_object(surface).add_component<engine::nav_mesh_surface>(settings);
    w.end_build();
}

// Bakes in a world of its own that is gone on return, so what a test holds afterwards is the bytes
// alone. Called with the defaults it gives the table the other tests hold against a changed scene.
std::vector<std::uint8_t> baked_causeway(float middle_wall_x = 0, const engine::nav_build_settings& settings = {},
                                         const char* surface = "Navigation") {
    engine::world w;
    build_causeway(w, middle_wall_x, settings, surface);
    return nav_mesh::bake_current();
}

// Points either side of every wall, in every tile.
std::vector<vec3> causeway_points() {
    // Eight places along the causeway by three across give 24 points. At z 0 every wall stands in
    // the way; at z 12 the outer walls leave the way open and at z -12 the middle one does, so
    // pairs of points need both straight and winding paths.
    std::vector<vec3> points;
    for (const float x : {-70.0f, -50.0f, -20.0f, -2.0f, 3.0f, 30.0f, 50.0f, 70.0f})
        for (const float z : {-12.0f, 0.0f, 12.0f}) points.push_back({x, 0, z});
    return points;
}

TEST(nav_baked, a_baked_mesh_is_read_instead_of_built_and_answers_every_path_as_a_built_one) {
    const std::vector<std::uint8_t> table = baked_causeway();
    ASSERT_FALSE(table.empty());
    // Opened after the baking, so the check for no lines at the end covers seeding and reading
    // alone.
    engine::log_capture log;
    engine::world w;
    // Seeding comes before the surface is built, since that is when a baked mesh is matched to it.
    nav_mesh::seed(table);
    build_causeway(w);
    const engine::nav_mesh_data* mesh = nav_mesh::current();
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->baked());
    const engine::nav_build_settings settings;
    // Built straight from the world's geometry, past the seeded table, so a built mesh is at hand
    // for comparison while the baked one stays current.
    const auto built =
        engine::nav_mesh_data::build(engine::nav_geometry::from_world(w, settings.walkable_layers), settings);
    ASSERT_NE(built, nullptr);
    EXPECT_FALSE(built->baked());
    EXPECT_EQ(mesh->polygon_count(), built->polygon_count());
    nav_test::expect_same_paths(*mesh, *built, causeway_points());
    // The points are lifted 1 m and shifted 0.3 m to make the sampling search for the mesh. The
    // positions are compared exactly, without a tolerance: the mesh read back has to be the same
    // one, not one close to it.
    for (const vec3 p : causeway_points()) {
        const engine::nav_mesh_hit a = mesh->sample_position(p + vec3{0, 1, 0.3f}, 2, nav_mesh::all_areas);
        const engine::nav_mesh_hit b = built->sample_position(p + vec3{0, 1, 0.3f}, 2, nav_mesh::all_areas);
        EXPECT_EQ(a.hit, b.hit);
        EXPECT_EQ(a.position.x, b.position.x);
        EXPECT_EQ(a.position.y, b.position.y);
        EXPECT_EQ(a.position.z, b.position.z);
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST(nav_baked, a_run_without_the_table_builds_and_a_restart_keeps_what_it_read) {
    const std::vector<std::uint8_t> table = baked_causeway();
    engine::scene_list scenes;
    scenes.add("Causeway", 0, [](engine::world& sw) { build_causeway(sw); });
    scenes.add("Open field", 1, [](engine::world& sw) { add_block(sw, "Field", {0, -0.5f, 0}, {40, 1, 40}); });
    {
        // This world ends with the block, before the table is seeded, so the run that builds and
        // the run that reads stay apart.
        engine::world w;
        engine::scene_manager manager(w, scenes);
        manager.load_now("Causeway");
        w.step(0.02f);
        ASSERT_NE(nav_mesh::current(), nullptr);
        EXPECT_FALSE(nav_mesh::current()->baked()) << "nothing seeded: built";
    }
    engine::world w;
    nav_mesh::seed(table);
    engine::scene_manager manager(w, scenes);
    manager.load_now("Causeway");
    w.step(0.02f);
    const engine::nav_mesh_data* read = nav_mesh::current();
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->baked());
    // The field has no surface, so the causeway's mesh is out of use in between. Comparing
    // pointers afterwards shows that the same object came back; a second reading of the table
    // would give an equal mesh at another address.
    manager.load_now("Open field");
    manager.load_now("Causeway");
    w.step(0.02f);
    EXPECT_EQ(nav_mesh::current(), read) << "kept across loads, not read again";
}

// The table is baked with the wall at 0 and a radius of 0.5. A case that leaves one of them at
// that value keeps that half of the key matching, and `says` names the half that differs.
struct stale_case {
    const char* name;
    float middle_wall_x;
    float agent_radius;
    const char* says;
};

TEST(nav_baked, a_stale_baked_mesh_is_left_and_the_mesh_built_with_one_log_line) {
    const std::vector<std::uint8_t> table = baked_causeway();
    const stale_case cases[] = {
        {"wall moved", 10, 0.5f, "(its ground changed"},
        {"wider agent", 0, 0.8f, "(its build settings changed"},
        {"both", 10, 0.8f, "(its ground and its build settings changed"},
    };
    for (const stale_case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::log_capture log;
        engine::world w;
        nav_mesh::seed(table);
        engine::nav_build_settings settings;
        settings.agent_radius = c.agent_radius;
        build_causeway(w, c.middle_wall_x, settings);
        const engine::nav_mesh_data* mesh = nav_mesh::current();
        ASSERT_NE(mesh, nullptr);
        EXPECT_FALSE(mesh->baked());
        EXPECT_EQ(mesh->settings().agent_radius, c.agent_radius);
        // Seeding and building together give this one line; a second from either would fail the
        // case.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::log_level::warning);
        // The case's text opens the parenthesis and the tail closes it. For the moved wall the
        // whole line reads: baked navigation mesh of 'Navigation' is stale (its ground changed
        // since it was baked): building it.
        EXPECT_EQ(log.lines()[0].text, std::string("baked navigation mesh of 'Navigation' is stale ") + c.says +
                                           " since it was baked): building it");
        // Left out for the wider agent, whose wall still stands at x 0 across the straight line at
        // z 4. Moved to 10, the wall covers x 9.5 to 10.5, clear of both ends of the path.
        if (c.middle_wall_x != 0) {
            // The built mesh is of the moved wall: the way through where the wall stood is open.
            engine::nav_path path;
            ASSERT_TRUE(nav_mesh::calculate_path({-3, 0, 4}, {3, 0, 4}, nav_mesh::all_areas, path));
            EXPECT_EQ(path.corners.size(), 2u);
        }
    }
}

TEST(nav_baked, a_surface_no_baked_mesh_is_named_for_builds_without_a_word) {
    const std::vector<std::uint8_t> table = baked_causeway();
    engine::log_capture log;
    engine::world w;
    nav_mesh::seed(table);
    // The wall is moved as well, so the ground would not match either. The silence shows that a
    // mesh is looked up by the surface's name first, and that a differing key is reported just for
    // a mesh of that name.
    build_causeway(w, 10, {}, "Other navigation");
    ASSERT_NE(nav_mesh::current(), nullptr);
    EXPECT_FALSE(nav_mesh::current()->baked());
    EXPECT_TRUE(log.lines().empty());
}

TEST(nav_baked, a_baked_mesh_names_every_surface_it_is_for) {
    const std::vector<std::string> names{"North_Navigation", "South_Navigation"};
    std::vector<std::uint8_t> one, both;
    {
        engine::world w;
        build_causeway(w);
        one = nav_mesh::bake_current();
        // The same mesh and key are written again under other names, so the two tables differ in
        // their names alone. The temporary that read returns lives to the end of this full
        // expression, so its key can be used by write. This has to happen while the world, and
        // with it the current mesh, is still there.
        both = engine::nav_baked_mesh::write(*nav_mesh::current(), engine::nav_baked_mesh::read(one).key(), names);
    }
    const engine::nav_baked_mesh first = engine::nav_baked_mesh::read(one);
    ASSERT_TRUE(first.valid());
    EXPECT_EQ(first.names(), std::vector<std::string>{"Navigation"});
    const engine::nav_baked_mesh read = engine::nav_baked_mesh::read(both);
    ASSERT_TRUE(read.valid());
    EXPECT_EQ(read.names(), names);
    EXPECT_TRUE(read.named("South_Navigation"));
    EXPECT_FALSE(read.named("Navigation"));
    EXPECT_TRUE(read.key() == first.key());
    // The size covers the header and the body, which here is the whole buffer, as it holds a
    // single mesh.
    EXPECT_EQ(read.size(), both.size());

    // A stale level of either name says so.
    engine::log_capture log;
    engine::world later;
    nav_mesh::seed(both);
    build_causeway(later, 10, {}, "South_Navigation");
    ASSERT_NE(nav_mesh::current(), nullptr);
    // The line names the surface that asked, the second name in the list, rather than the first
    // name the mesh carries.
    EXPECT_EQ(log.count("baked navigation mesh of 'South_Navigation' is stale"), 1);
}

// Bytes of a baked mesh: the header (magic, format, Detour's version, body length, body hash), then the body.
constexpr std::size_t header = 28;
// The fields before it are three of 4 bytes at 0, 4 and 8 and the 8-byte body length at 12. The
// hash fills 20 to 28 and covers what follows the header, not the header itself.
constexpr std::size_t hash_at = 20;

// The offset of the first tile's bytes in a baked causeway (one name, "Navigation").
std::size_t first_tile_at() {
    // The sum is 28 + 20 + 68 + 28 + 4 + 4 = 152. "Navigation" has 10 letters and takes 12 bytes,
    // so another name, a second name or another setting in the key moves the offset.
    const std::size_t name = 4 + 4 + 12;          // the count, the length, "Navigation" padded
    const std::size_t key = 8 + 8 + 13 * 4;       // the float count, the hash, the settings
    const std::size_t parameters = 3 * 4 + 4 * 4; // origin, tile width and depth, most tiles and polygons
    return header + name + key + parameters + 4 /* tile count */ + 4 /* the tile's length */;
}

// Called last by cases that spoil the body, so that the refusal comes from the check they are
// about and not from the hash.
void rehash(std::vector<std::uint8_t>& b) {
    const std::uint64_t h = engine::nav_hash_bytes(b.data() + header, b.size() - header);
    // Offset 20 is no multiple of 8, so the value is copied in bytewise instead of being written
    // through a 64-bit pointer.
    std::memcpy(b.data() + hash_at, &h, sizeof h);
}

// T decides how many bytes are overwritten, so callers spell it out: 4 for a count, 8 for the body
// length. The range from `at` on must already lie within the vector, which is not grown here.
template <class T>
void put(std::vector<std::uint8_t>& b, std::size_t at, T value) {
    std::memcpy(b.data() + at, &value, sizeof value);
}

struct corrupt_case {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> spoil;
    const char* says;
};

TEST(nav_baked, corrupt_baked_data_is_refused_with_one_log_line_and_the_mesh_built) {
    const std::vector<std::uint8_t> good = baked_causeway();
    ASSERT_GT(good.size(), first_tile_at() + 100);
    std::uint32_t tile_magic = 0;
    std::memcpy(&tile_magic, good.data() + first_tile_at(), sizeof tile_magic);
    // Checks the offset worked out above before the cases write at places counted from it. Were it
    // off, they would spoil other fields and be refused for other reasons.
    ASSERT_EQ(tile_magic, static_cast<std::uint32_t>('D' << 24 | 'N' << 16 | 'A' << 8 | 'V')) << "the layout above";

    // The cases that touch the header, or cut the bytes short, need no new hash, as they are
    // refused before it counts. The flipped byte keeps the old hash on purpose, for there the hash
    // check is what is tested.
    const corrupt_case cases[] = {
        {"cut in its header", [](auto& b) { b.resize(12); },
         "baked navigation mesh 0 is corrupt (shorter than its header)"},
        {"wrong magic", [](auto& b) { b[0] = 'X'; }, "(no baked navigation mesh (wrong magic))"},
        {"newer format", [](auto& b) { put<std::uint32_t>(b, 4, engine::nav_baked_mesh::format_version + 1); },
         "(of another format version)"},
        {"other Detour", [](auto& b) { put<std::uint32_t>(b, 8, 6); }, "(of another Detour version)"},
        {"cut in its body", [](auto& b) { b.resize(b.size() - 5); }, "(shorter than its length says)"},
        {"body length short of its tiles",
         [](auto& b) {
             // The body is said to be 152 - 28 = 124 bytes long, so it ends just where the first
             // tile's bytes should start.
             put<std::uint64_t>(b, 12, first_tile_at() - header);
             rehash(b);
         },
         "(shorter than its tiles)"},
        {"more tiles than the mesh takes",
         [](auto& b) {
             // The tile count lies at 144, ahead of the first tile's own 4-byte length at 148.
             put<std::uint32_t>(b, first_tile_at() - 8, 1000);
             rehash(b);
         },
         "(with mesh parameters out of range)"},
        {"bytes past its tiles",
         [](auto& b) {
             // The length in the header is raised to take in the four added bytes, so the body is
             // whole by its length and it is the tiles that end too early.
             b.resize(b.size() + 4);
             put<std::uint64_t>(b, 12, b.size() - header);
             rehash(b);
         },
         "(longer than its tiles)"},
        {"a tile with more polygons than the mesh takes",
         [](auto& b) {
             std::int32_t polys = 0; // the first tile's, after magic, version, x, y, layer and user id
             std::memcpy(&polys, b.data() + first_tile_at() + 24, sizeof polys);
             put<std::int32_t>(b, first_tile_at() - 12, polys - 1); // most polygons per tile: one short
             rehash(b);
         },
         "(a tile with more polygons than the mesh takes)"},
        {"a byte of a tile flipped", [](auto& b) { b[first_tile_at() + 200] ^= 0x10; },
         "baked navigation mesh of 'Navigation' is corrupt (its bytes do not match their hash): building it"},
        {"a tile without Detour's magic",
         [](auto& b) {
             b[first_tile_at()] ^= 0xff;
             rehash(b);
         },
         "(a tile without Detour's magic)"},
        {"a tile of another Detour version",
         [](auto& b) {
             put<std::int32_t>(b, first_tile_at() + 4, 6);
             rehash(b);
         },
         "(a tile of another Detour version)"},
        {"a tile's polygon count off its length",
         [](auto& b) {
             std::int32_t polys = 0; // after magic, version, x, y, layer and user id
             std::memcpy(&polys, b.data() + first_tile_at() + 24, sizeof polys);
             // Six fields of 4 bytes come before the count, hence offset 24. One polygon more on
             // paper, with the tile's bytes as they were, makes the size that follows from its
             // counts differ from its length.
             put<std::int32_t>(b, first_tile_at() + 24, polys + 1);
             rehash(b);
         },
         "(a tile whose length does not match its header)"},
        {"a tile's count negative",
         [](auto& b) {
             put<std::int32_t>(b, first_tile_at() + 28, -4); // its vertex count
             rehash(b);
         },
         "(a tile with a negative count)"},
    };
    for (const corrupt_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes = good;
        c.spoil(bytes);
        engine::log_capture log;
        engine::world w;
        nav_mesh::seed(bytes);
        build_causeway(w);
        const engine::nav_mesh_data* mesh = nav_mesh::current();
        ASSERT_NE(mesh, nullptr) << "built instead";
        EXPECT_FALSE(mesh->baked());
        ASSERT_EQ(log.lines().size(), 1u);
        // Some refusals give the mesh's place in the table and others the surface's name, so most
        // cases match just the reason in parentheses.
        EXPECT_NE(log.lines()[0].text.find(c.says), std::string::npos) << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find("is corrupt"), std::string::npos);
    }
}

TEST(nav_baked, a_table_reads_its_meshes_one_after_another_up_to_a_corrupt_one) {
    const std::vector<std::uint8_t> causeway = baked_causeway();
    std::vector<std::uint8_t> yard;
    {
        engine::world w;
        nav_test::build_yard(w);
        yard = nav_mesh::bake_current();
    }
    // At 40 bytes it is longer than the 28-byte header, so it is refused for its magic and not for
    // being too short.
    const std::vector<std::uint8_t> garbage(40, 0x5a);
    auto table = [](std::initializer_list<const std::vector<std::uint8_t>*> parts) {
        std::vector<std::uint8_t> t;
        for (const auto* p : parts) t.insert(t.end(), p->begin(), p->end());
        return t;
    };
    auto read_back = [](const std::vector<std::uint8_t>& t, const std::function<void(engine::world&)>& build) {
        engine::world w;
        nav_mesh::seed(t);
        build(w);
        return nav_mesh::current() != nullptr && nav_mesh::current()->baked();
    };
    const auto both_then_garbage = table({&causeway, &yard, &garbage});
    engine::log_capture log;
    EXPECT_TRUE(read_back(both_then_garbage, [](engine::world& w) { build_causeway(w); }));
    EXPECT_TRUE(read_back(both_then_garbage, [](engine::world& w) { nav_test::build_yard(w); }));
    // The places count from 0, so the garbage after two meshes is number 2. The line comes twice
    // because each read_back seeds the table afresh.
    EXPECT_EQ(log.count("baked navigation mesh 2 is corrupt (no baked navigation mesh (wrong magic))"), 2);
    const auto garbage_first = table({&garbage, &yard});
    EXPECT_FALSE(read_back(garbage_first, [](engine::world& w) { nav_test::build_yard(w); }))
        << "what follows a corrupt mesh is left out";
    EXPECT_EQ(log.count("baked navigation mesh 0 is corrupt"), 1);
}

TEST(nav_baked, the_key_tells_every_change_of_ground_or_settings_apart) {
    engine::nav_geometry ground;
    ground.add_box({-20, -1, -20}, {20, 0, 20});
    // One float of the ground one step off, with as many floats: another hash.
    engine::nav_geometry nudged = ground;
    nudged.add_triangle({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, vec3::up());
    // Both grounds get their triangle after the copy was made, so they differ in this one
    // coordinate: the next float above 1 against 1 itself.
    ground.add_triangle({0, 0, 0}, {1, 0, 0}, {0, 0, std::nextafter(1.0f, 2.0f)}, vec3::up());
    const engine::nav_build_settings settings;
    const engine::nav_mesh_key key = engine::nav_mesh_key::of(ground, settings);
    EXPECT_EQ(key.vertex_floats, ground.vertices().size());
    // A copy lies elsewhere in memory, so equal keys show that the contents count and not the
    // address.
    EXPECT_TRUE(engine::nav_mesh_key::of(engine::nav_geometry(ground), settings) == key) << "the same ground";

    const engine::nav_mesh_key nudged_key = engine::nav_mesh_key::of(nudged, settings);
    EXPECT_EQ(nudged_key.vertex_floats, key.vertex_floats);
    EXPECT_NE(nudged_key.vertex_hash, key.vertex_hash);
    // More ground: another count.
    engine::nav_geometry more = ground;
    more.add_box({0, 0, 0}, {1, 1, 1});
    EXPECT_NE(engine::nav_mesh_key::of(more, settings).vertex_floats, key.vertex_floats);

    engine::nav_build_settings other = settings;
    other.detail_max_error = 2;
    const engine::nav_mesh_key other_key = engine::nav_mesh_key::of(ground, other);
    // The hash covers the ground alone. That is what lets a stale mesh be put down to its ground,
    // its settings or both.
    EXPECT_EQ(other_key.vertex_hash, key.vertex_hash);
    EXPECT_FALSE(other_key == key) << "the settings are part of the key";
}

TEST(nav_baked, the_hash_reads_every_byte) {
    // Lengths round the hash's blocks of 32 bytes and words of 8: a flip of any one byte changes it.
    for (const std::size_t size : {1u, 7u, 8u, 9u, 31u, 32u, 33u, 70u}) {
        std::vector<std::uint8_t> bytes(size);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
        const std::uint64_t h = engine::nav_hash_bytes(bytes.data(), size);
        for (std::size_t i = 0; i < size; ++i) {
            // The same XOR after the check puts the byte back, so one byte at a time differs from
            // the hashed original.
            bytes[i] ^= 1;
            EXPECT_NE(engine::nav_hash_bytes(bytes.data(), size), h) << "size " << size << ", byte " << i;
            bytes[i] ^= 1;
        }
        EXPECT_EQ(engine::nav_hash_bytes(bytes.data(), size), h);
        // A hash that filled its last word with zeros and left out the length would give the same
        // value here.
        bytes.push_back(0);
        EXPECT_NE(engine::nav_hash_bytes(bytes.data(), size + 1), h) << "a zero more is another length";
    }
}

} // namespace
