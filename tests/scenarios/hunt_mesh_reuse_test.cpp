// A hunting level played again in the same run takes the navigation mesh built at its first load; a level's first
// load in a run with the meshes baked at build time (tools/nav_bake) reads its mesh from them without building it
// (a run without them builds it). Either mesh answers every path of the level (between the camp, every animal's
// home and every point of every loop; in the AI range between the gate and every soldier's post and beat) exactly
// as a mesh built afresh from the level's ground does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/data/ai_range.h"
#include "content/scenes/gameplay_scene.h"
#include "engine/app/log.h"
#include "engine/nav/nav_baked_mesh.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_surface.h"
#include "fp_play_fixture.h"
#include "missions/EnemyScript.h"
#include "tests/engine/nav/same_paths.h"
#include "tools/nav_bake/baked_nav_meshes.h"

namespace {

using content::beast_mode;
using content::jungle_mode;
using engine::vec3;
using nav_test::expect_same_paths;

// The mesh the current world built or read, built again from the world's ground.
std::unique_ptr<engine::nav_mesh_data> built_afresh(const engine::world& w, const engine::nav_mesh_data& mesh) {
    const engine::nav_build_settings& settings = mesh.settings();
    return engine::nav_mesh_data::build(engine::nav_geometry::from_world(w, settings.walkable_layers), settings);
}

class hunt_mesh_reuse : public fp_play::fixture {
protected:
    // The camp, every ground animal's position and every point of its loop.
    std::vector<vec3> level_points(int mode, int level) {
        std::vector<vec3> points{game().PlayerTransform->position()};
        for (EnemyScript* e : level_object(mode, level)->get_components_in_children<EnemyScript>()) {
            points.push_back(e->transform().position());
            for (const auto& w : e->waypoints)
                if (const engine::transform* t = w.get()) points.push_back(t->position());
        }
        return points;
    }
};

TEST_F(hunt_mesh_reuse, a_restarted_level_keeps_its_mesh_and_it_answers_every_path_as_a_fresh_one) {
    for (int mode : {beast_mode, jungle_mode}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        play(mode, 2);
        const engine::nav_mesh_data* first = engine::nav_mesh::current();
        ASSERT_NE(first, nullptr);
        play(mode, 2);
        const engine::nav_mesh_data* kept = engine::nav_mesh::current();
        EXPECT_EQ(kept, first) << "the restart builds no mesh";
        ASSERT_NE(kept, nullptr);
        const auto fresh = built_afresh(host.world(), *kept);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(kept->polygon_count(), fresh->polygon_count());
        expect_same_paths(*kept, *fresh, level_points(mode, 2));
    }
}

TEST_F(hunt_mesh_reuse, a_run_without_the_baked_meshes_builds_the_mesh) {
    play(beast_mode, 0);
    ASSERT_NE(engine::nav_mesh::current(), nullptr);
    EXPECT_FALSE(engine::nav_mesh::current()->baked());
}

class baked_hunt : public hunt_mesh_reuse, public ::testing::WithParamInterface<int> {};

TEST_P(baked_hunt, the_first_load_reads_the_baked_mesh_and_it_answers_every_path_as_a_fresh_one) {
    const int mode = GetParam();
    engine::log_capture log;
    engine::nav_mesh::seed(nav_bake::table());
    const engine::nav_mesh_data* first = nullptr;
    for (const int level : {0, 4, 9}) {
        SCOPED_TRACE("level " + std::to_string(level));
        play(mode, level);
        const engine::nav_mesh_data* mesh = engine::nav_mesh::current();
        ASSERT_NE(mesh, nullptr);
        EXPECT_TRUE(mesh->baked());
        if (first == nullptr) first = mesh;
        EXPECT_EQ(mesh, first) << "the levels share their ground, so their mesh";
        const auto fresh = built_afresh(host.world(), *mesh);
        ASSERT_NE(fresh, nullptr);
        EXPECT_FALSE(fresh->baked());
        EXPECT_EQ(mesh->polygon_count(), fresh->polygon_count());
        expect_same_paths(*mesh, *fresh, level_points(mode, level));
    }
    EXPECT_FALSE(log.contains("navigation mesh")) << "nothing stale, nothing corrupt";
}

// Every hunting level's surface is named in the table, so a level whose ground changed after the bake says so.
TEST_F(hunt_mesh_reuse, the_baked_meshes_name_the_surface_of_every_hunting_level) {
    std::vector<std::string> named;
    const std::span<const std::uint8_t> table = nav_bake::table();
    for (std::size_t at = 0; at < table.size();) {
        const engine::nav_baked_mesh b = engine::nav_baked_mesh::read(table.subspan(at));
        ASSERT_TRUE(b.valid()) << b.error();
        named.insert(named.end(), b.names().begin(), b.names().end());
        at += b.size();
    }
    play(beast_mode, 0);
    int surfaces = 0;
    for (const int mode : {beast_mode, jungle_mode})
        for (std::size_t level = 0; level < game().GameLevels[static_cast<std::size_t>(mode)].GameLevels.size();
             ++level) {
            const auto* surface =
                level_object(mode, static_cast<int>(level))->get_component_in_children<engine::nav_mesh_surface>(true);
            ASSERT_NE(surface, nullptr);
            ++surfaces;
            EXPECT_NE(std::find(named.begin(), named.end(), surface->object().name()), named.end())
                << surface->object().name();
        }
    EXPECT_EQ(surfaces, 20);
}

INSTANTIATE_TEST_SUITE_P(hunts, baked_hunt, ::testing::Values(beast_mode, jungle_mode));

TEST(baked_range, the_ai_range_reads_its_baked_mesh_and_it_answers_every_path_as_a_fresh_one) {
    support::scene_host host{support::first_start::skipped};
    engine::log_capture log;
    engine::nav_mesh::seed(nav_bake::table());
    ASSERT_TRUE(host.start("AIRange"));
    host.frame();
    const engine::nav_mesh_data* mesh = engine::nav_mesh::current();
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->baked());
    const auto fresh = built_afresh(host.world(), *mesh);
    ASSERT_NE(fresh, nullptr);
    // The gate, every soldier's post and every point of its beat (the gunner has none).
    std::vector<vec3> points{content::range_start};
    for (const content::range_soldier& s : content::range_soldiers) {
        points.push_back(s.post);
        for (const vec3& p : s.beat)
            if (p != vec3{}) points.push_back(p);
    }
    expect_same_paths(*mesh, *fresh, points);
    EXPECT_FALSE(log.contains("navigation mesh"));
}

} // namespace
