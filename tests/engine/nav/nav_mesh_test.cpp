/*
 * Builds small worlds of blocks or terrain, has a surface component make their navigation mesh,
 * and checks the paths, samples and agent walks that come of it. Queries go through nav_mesh's
 * static calls, which answer from the one current mesh, so ground and surface must be in place,
 * and the build ended or rebuild called, before a test asks. Without a current mesh a path is
 * still given, straight from start to goal with two corners; a path that turns has three or more,
 * and many checks rest on that count. The yard tests share a fixture with a wall between z -6 and
 * 6, while the others make their own worlds and vary scene, settings or geometry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_manager.h"
#include "engine/terrain/terrain.h"
#include "nav_yard.h"

namespace {

using engine::nav_mesh;
using engine::nav_path;
using engine::vec3;
using namespace nav_test;

// GoogleTest makes a new fixture for each test, so a test may destroy the surface or add blocks
// without touching the next one's yard.
struct yard : ::testing::Test {
    engine::world w;
    void SetUp() override { build_yard(w); }
};

// The wall is centred on the origin, so absolute values cover both its sides. The margin widens it
// in x and z but not upwards, and points 3 m up or higher count as over it.
bool inside_wall(vec3 p, float margin = 0) {
    return std::fabs(p.x) < wall_half_length + margin && std::fabs(p.z) < wall_half_thickness + margin && p.y < 3;
}

TEST_F(yard, a_path_goes_round_the_end_of_the_wall) {
    ASSERT_NE(nav_mesh::current(), nullptr);
    nav_path path;
    ASSERT_TRUE(nav_mesh::calculate_path({1, 0, -6}, {1, 0, 6}, nav_mesh::all_areas, path));
    EXPECT_EQ(path.status, engine::nav_path_status::complete);
    // Start, goal and at least one turn between them.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_GT(path.length(), 12.0f) << "longer than the straight line";
    // The bound is about 17.7 m: two legs that each go 6 m in z and 6.5 m sideways. From x 1 the
    // nearer end is the one towards positive x.
    EXPECT_LT(path.length(), 2 * std::hypot(6.0f, 6.5f)) << "by the nearer end, not a detour";
    // The corners that turn lie round the wall's end, the agent's radius (and up to two voxels) clear of it.
    const float radius = engine::nav_build_settings{}.agent_radius;
    // The first and last corners are the start and the goal, which lie away from the wall, so they
    // are left out.
    for (std::size_t i = 1; i + 1 < path.corners.size(); ++i) {
        const vec3 c = path.corners[i];
        const float off_end = std::fabs(c.x) - wall_half_length;
        // The distance from the corner to the wall's outline seen from above. A part that is
        // negative, within the wall's length or thickness, counts as 0. A corner 0.3 m past the
        // end and 0.4 m out from the face is 0.5 m clear.
        const float clearance =
            std::hypot(std::max(off_end, 0.0f), std::max(std::fabs(c.z) - wall_half_thickness, 0.0f));
        EXPECT_GE(off_end, 0.0f) << "corner " << i << " at the end of the wall";
        EXPECT_GE(clearance, radius - 0.05f) << "corner " << i;
        EXPECT_LE(clearance, radius + 0.5f) << "corner " << i;
        EXPECT_NEAR(c.y, 0.0f, 0.3f);
    }
    // No leg crosses the wall.
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        for (float t = 0; t <= 1; t += 0.05f)
            EXPECT_FALSE(inside_wall(path.corners[i - 1] + (path.corners[i] - path.corners[i - 1]) * t));
}

TEST_F(yard, sample_position_snaps_to_the_mesh_edge_and_finds_nothing_far_away) {
    // The mesh stops the agent's radius short of the ground's edge. On a yard 40 m across with a
    // radius of 0.5 m that is at x 19.5, so the point at x 25 is 5.5 m away and within the limit
    // of 10.
    const float edge = ground_half_size - engine::nav_build_settings{}.agent_radius;
    const auto near_edge = nav_mesh::sample_position({25, 0, 3}, 10);
    ASSERT_TRUE(near_edge.hit);
    EXPECT_NEAR(near_edge.position.x, edge, 0.3f);
    EXPECT_NEAR(near_edge.position.z, 3.0f, 0.3f);
    EXPECT_NEAR(near_edge.distance, 25 - edge, 0.3f);

    const auto in_wall = nav_mesh::sample_position({0, 1, 0.2f}, 3);
    ASSERT_TRUE(in_wall.hit) << "a point inside the wall finds the ground beside it";
    // Either side of the wall will do, so the sign of z is left out.
    EXPECT_GE(std::fabs(in_wall.position.z), wall_half_thickness);

    const auto on_ground = nav_mesh::sample_position({10, 0, 10}, 1);
    ASSERT_TRUE(on_ground.hit);
    EXPECT_LT(on_ground.distance, 0.3f);

    EXPECT_FALSE(nav_mesh::sample_position({60, 0, 0}, 10).hit) << "farther than the distance limit";
    EXPECT_FALSE(nav_mesh::sample_position({10, 0, 10}, 1, 0).hit) << "no areas in the mask";
    // NaN compares false with every number, so it must come out as no hit and not as a search
    // without a limit.
    EXPECT_FALSE(nav_mesh::sample_position({10, 0, 10}, std::nanf("")).hit);
}

TEST_F(yard, an_agent_walks_round_the_wall_and_stops_within_its_stopping_distance) {
    engine::scene_object& guard = w.create_object("Guard");
    guard.transform().set_position({1, 0, -6});
    auto& agent = guard.add_component<engine::nav_agent>();
    agent.set_speed(3);
    agent.set_stopping_distance(0.5f);
    const vec3 goal{1, 0, 6};
    ASSERT_TRUE(agent.set_destination(goal));
    // The goal is 12 m off in a straight line, through the wall.
    EXPECT_GT(agent.remaining_distance(), 12.0f) << "along the path, not straight";
    EXPECT_FALSE(agent.path_pending());
    float walked = 0;
    vec3 last = guard.transform().position();
    int frames = 0;
    // The cap is 50 s of world time, while some 18 m at 3 m/s takes about 6 s. It is there so that
    // an agent that gets stuck fails the test instead of hanging it.
    while (agent.has_path() && frames < 1000) {
        w.step(0.05f);
        ++frames;
        const vec3 now = guard.transform().position();
        // The margin of 0.3 m is less than the agent's 0.5 m radius, which leaves room for the
        // mesh's voxels at the corners.
        EXPECT_FALSE(inside_wall(now, 0.3f)) << "frame " << frames;
        const vec3 step = now - last;
        // At 3 m/s a step of 0.05 s covers at most 0.15 m. Height is left out, as the speed is
        // held to the ground plane here.
        EXPECT_LE(std::hypot(step.x, step.z), 3 * 0.05f + 1e-4f) << "no faster than its speed";
        walked += vec3::distance(now, last);
        last = now;
    }
    EXPECT_FALSE(agent.has_path());
    EXPECT_LE(vec3::distance(guard.transform().position(), goal), 0.5f + 0.3f);
    EXPECT_LE(agent.remaining_distance(), agent.stopping_distance() + 1e-4f);
    // The straight 12 m less the stopping distance of 0.5 m: even a walk through the wall would be
    // no longer than this.
    EXPECT_GT(walked, 11.5f);
    EXPECT_EQ(agent.velocity(), vec3::zero());
}

TEST_F(yard, an_agent_off_the_mesh_gets_no_path_and_a_warp_there_is_refused) {
    engine::scene_object& o = w.create_object("Bird");
    o.transform().set_position({0, 40, 0});
    auto& agent = o.add_component<engine::nav_agent>();
    EXPECT_FALSE(agent.set_destination({5, 0, 5}));
    EXPECT_FALSE(agent.has_path());
    EXPECT_FALSE(agent.warp({100, 0, 100}));
    // A refused warp leaves the object where it was, not at the nearest place on the mesh.
    EXPECT_EQ(o.transform().position(), (vec3{0, 40, 0}));
    // The refusals before it leave nothing behind: once on the mesh, the same agent gets its path.
    EXPECT_TRUE(agent.warp({3, 0, 3}));
    EXPECT_TRUE(agent.set_destination({3, 0, 8}));
}

TEST_F(yard, the_mesh_goes_with_its_surface) {
    ASSERT_NE(nav_mesh::current(), nullptr);
    w.destroy(*w.find("Navigation"));
    // The step lets the destruction take full effect before the mesh is looked for.
    w.step(0.02f);
    EXPECT_EQ(nav_mesh::current(), nullptr);
    nav_path path;
    // The wall still stands, but with no mesh to ask, the call succeeds with the start and the
    // goal alone.
    ASSERT_TRUE(nav_mesh::calculate_path({1, 0, -6}, {1, 0, 6}, nav_mesh::all_areas, path));
    EXPECT_EQ(path.corners.size(), 2u) << "straight again";
}

TEST_F(yard, a_roof_out_of_reach_gives_a_partial_path_to_its_foot) {
    // A shed 6 x 6 m and 2 m high: its roof is walkable but nothing climbs 2 m.
    add_block(w, "Shed", {12, 1, 12}, {6, 2, 6});
    engine::nav_mesh_surface& surface = *w.find("Navigation")->get_component<engine::nav_mesh_surface>();
    // The shed was added after the fixture had built its mesh, which knows nothing of it until
    // this call.
    surface.rebuild();
    nav_path path;
    // A goal out of reach still returns true; the status is what tells a partial path from a
    // complete one.
    ASSERT_TRUE(nav_mesh::calculate_path({0, 0, -6}, {12, 2, 12}, nav_mesh::all_areas, path));
    EXPECT_EQ(path.status, engine::nav_path_status::partial);
    const vec3 end = path.corners.back();
    EXPECT_NEAR(end.y, 0.0f, 0.3f) << "on the ground";
    // The shed covers 9 to 15 in x and z, 3 m either way from its centre. The larger of the two
    // offsets being under 4 puts the end within 1 m of its sides.
    EXPECT_LT(std::max(std::fabs(end.x - 12), std::fabs(end.z - 12)), 3 + 1.0f) << "at the shed's foot";

    engine::scene_object& dog = w.create_object("Dog");
    dog.transform().set_position({0, 0, -6});
    auto& agent = dog.add_component<engine::nav_agent>();
    ASSERT_TRUE(agent.set_destination({12, 2, 12}));
    for (int i = 0; i < 400 && agent.has_path(); ++i) w.step(0.05f);
    EXPECT_FALSE(agent.has_path());
    // The agent takes the partial path to its last corner and is then done with it, as with a
    // complete one.
    EXPECT_LT(vec3::distance(dog.transform().position(), end), 0.01f);
}

TEST(nav_build, the_mesh_comes_with_the_scene_that_loads_it) {
    engine::world w;
    engine::scene_list scenes;
    scenes.add("Yard", 0, [](engine::world& sw) { build_yard(sw); });
    scenes.add("Open field", 1, [](engine::world& sw) { add_block(sw, "Field", {0, -0.5f, 0}, {40, 1, 40}); });
    engine::scene_manager manager(w, scenes);
    manager.load_now("Yard");
    w.step(0.02f);
    const auto* surface = w.find("Navigation")->get_component<engine::nav_mesh_surface>();
    EXPECT_GT(surface->build_seconds(), 0.0) << "built by the first frame";
    ASSERT_NE(nav_mesh::current(), nullptr);
    EXPECT_GT(nav_mesh::current()->polygon_count(), 0);
    manager.load_now("Open field");
    // Checked without a step in between: loading the scene is enough to take the old mesh away.
    EXPECT_EQ(nav_mesh::current(), nullptr) << "the next scene has no mesh";
    nav_path path;
    ASSERT_TRUE(nav_mesh::calculate_path({1, 0, -6}, {1, 0, 6}, nav_mesh::all_areas, path));
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST(nav_build, a_scene_loaded_again_takes_the_mesh_built_from_the_same_ground) {
    engine::world w;
    engine::scene_list scenes;
    scenes.add("Yard", 0, [](engine::world& sw) { build_yard(sw); });
    // The same yard with its wall moved 8 m east: other ground, so another mesh.
    scenes.add("Yard, wall moved", 1, [](engine::world& sw) {
        sw.begin_build();
        add_block(sw, "Paving", {0, -0.5f, 0}, {2 * ground_half_size, 1, 2 * ground_half_size});
        add_block(sw, "Garden wall", {8, 1.5f, 0}, {2 * wall_half_length, 3, 2 * wall_half_thickness});
        sw.create_object("Navigation").add_component<engine::nav_mesh_surface>();
        sw.end_build();
    });
    engine::scene_manager manager(w, scenes);
    manager.load_now("Yard");
    w.step(0.02f);
    const engine::nav_mesh_data* first = nav_mesh::current();
    ASSERT_NE(first, nullptr);
    manager.load_now("Yard, wall moved");
    w.step(0.02f);
    const engine::nav_mesh_data* moved = nav_mesh::current();
    ASSERT_NE(moved, nullptr);
    // The first mesh is kept, so its address cannot be given to another one, and different
    // pointers mean different meshes.
    EXPECT_NE(moved, first) << "other ground is built afresh";
    nav_path path;
    ASSERT_TRUE(nav_mesh::calculate_path({1, 0, -6}, {1, 0, 6}, nav_mesh::all_areas, path));
    EXPECT_EQ(path.corners.size(), 2u) << "the moved wall no longer stands between";

    // The other mesh was built in between, so it takes more than keeping the latest one to get the
    // first back.
    manager.load_now("Yard");
    w.step(0.02f);
    EXPECT_EQ(nav_mesh::current(), first) << "the yard's own mesh, kept from its first load";
    ASSERT_TRUE(nav_mesh::calculate_path({1, 0, -6}, {1, 0, 6}, nav_mesh::all_areas, path));
    EXPECT_GE(path.corners.size(), 3u) << "round the wall again";

    // Other settings on the same ground build another mesh.
    engine::nav_build_settings wider;
    wider.agent_radius = 1.0f;
    w.find("Navigation")->get_component<engine::nav_mesh_surface>()->set_settings(wider);
    // The mesh is looked at after a rebuild, which takes up the new settings. The ground is the
    // yard's own, so the radius alone sets this mesh apart from the first.
    w.find("Navigation")->get_component<engine::nav_mesh_surface>()->rebuild();
    ASSERT_NE(nav_mesh::current(), nullptr);
    EXPECT_NE(nav_mesh::current(), first);
    EXPECT_EQ(nav_mesh::current()->settings().agent_radius, 1.0f);
}

TEST(nav_build, a_long_level_is_built_in_tiles_that_join_up) {
    // A 150 m causeway: three tiles of 64 m at the default cell size, built side by side.
    engine::world w;
    w.begin_build();
    add_block(w, "Causeway", {0, -0.5f, 0}, {150, 1, 8});
    // It covers z -2 to 2 of a causeway that reaches from -4 to 4, so 2 m stay open on either
    // side.
    add_block(w, "Milestone", {0, 0.5f, 0}, {1, 1, 4});
    w.create_object("Navigation").add_component<engine::nav_mesh_surface>();
    w.end_build();
    nav_path path;
    ASSERT_TRUE(nav_mesh::calculate_path({-72, 0, 0}, {72, 0, 0}, nav_mesh::all_areas, path));
    EXPECT_EQ(path.status, engine::nav_path_status::complete);
    EXPECT_GT(path.length(), 144.0f) << "round the milestone";
    // Passing the milestone at z 2.5, the agent's radius clear of it, adds little: about 144.1 m
    // in all. The bound leaves room for voxels and for corners where tiles meet, but not for a
    // real detour.
    EXPECT_LT(path.length(), 146.0f);
    // The points lie 0.1 m from the causeway's edge, outside the mesh, which ends about 3.5 m out.
    // A hit within 1 m shows that there is mesh along the side at each of these places.
    for (const float x : {-70.0f, -32.0f, 0.5f, 33.0f, 70.0f})
        EXPECT_TRUE(nav_mesh::sample_position({x, 0, 3.9f}, 1).hit) << x;
}

TEST(nav_build, only_static_solid_colliders_on_walkable_layers_block_the_way) {
    enum class wall_kind { trigger, moving_body, other_layer, switched_off };
    for (const wall_kind kind :
         {wall_kind::trigger, wall_kind::moving_body, wall_kind::other_layer, wall_kind::switched_off}) {
        engine::world w;
        engine::nav_build_settings settings;
        // With the paving's layer as the walkable one, layer 8 takes the hedge out of the ground.
        settings.walkable_layers = engine::layer_bit(0);
        w.begin_build();
        add_block(w, "Paving", {0, -0.5f, 0}, {40, 1, 40});
        engine::scene_object& wall = add_block(w, "Hedge", {0, 1.5f, 0}, {10, 3, 1});
        // The hedge would cover x -5 to 5 and so the straight line at x 1. Its change is made
        // before the surface is added and the build ends, so the mesh is built from the changed
        // hedge.
        switch (kind) {
        case wall_kind::trigger:
            wall.get_component<engine::box_collider>()->set_trigger(true);
            break;
        case wall_kind::moving_body:
            wall.add_component<engine::rigid_body>().set_kinematic(true);
            break;
        case wall_kind::other_layer:
            wall.set_layer(8);
            break;
        case wall_kind::switched_off:
            wall.set_active(false);
            break;
        }
        w.create_object("Navigation").add_component<engine::nav_mesh_surface>(settings);
        w.end_build();
        nav_path path;
        ASSERT_TRUE(nav_mesh::calculate_path({1, 0, -6}, {1, 0, 6}, nav_mesh::all_areas, path));
        // A scoped enum has no stream output of its own, hence the cast.
        EXPECT_EQ(path.corners.size(), 2u) << "kind " << static_cast<int>(kind);
    }
}

TEST(nav_build, walkable_islands_smaller_than_the_least_region_area_are_dropped) {
    // A stand 2 m square and 1.5 m high on the paving: too high to climb, so its top is an island of its own. With
    // cells of 0.25 m, what the agent's 0.5 m radius leaves of it away from the edges is 3 x 3 = 9 cells: fewer than
    // the default least area of 8 x 8.
    struct island_case {
        int min_region_area;
        bool kept;
    };
    // The last two cases pin the limit from both sides: 9 cells are dropped when 10 are asked for
    // and kept when 9 are, so an island of just the least area stays.
    const island_case cases[] = {{engine::nav_build_settings{}.min_region_area, false}, {10, false}, {9, true}};
    for (const island_case& c : cases) {
        SCOPED_TRACE(c.min_region_area);
        engine::world w;
        engine::nav_build_settings settings;
        settings.cell_size = 0.25f;
        settings.min_region_area = c.min_region_area;
        w.begin_build();
        add_block(w, "Paving", {0, -0.5f, 0}, {40, 1, 40});
        add_block(w, "Stand", {0, 0.75f, 0}, {2, 1.5f, 2});
        w.create_object("Navigation").add_component<engine::nav_mesh_surface>(settings);
        w.end_build();
        // The paving is 1.5 m below, out of reach of a 0.3 m search, so a hit can come from the
        // stand's top alone.
        const auto on_stand = nav_mesh::sample_position({0, 1.5f, 0}, 0.3f, nav_mesh::all_areas);
        EXPECT_EQ(on_stand.hit, c.kept);
        EXPECT_TRUE(nav_mesh::sample_position({10, 0, 10}, 0.3f, nav_mesh::all_areas).hit) << "the paving stays";
    }
}

TEST(nav_build, regions_smaller_than_the_merge_area_join_their_neighbours) {
    // The yard's ground splits into regions round the wall; with a merge area as large as the whole yard (160 x 160
    // cells of 0.25 m) the small ones join their neighbours and fewer polygons cover it than with no merging.
    const auto polygons_with = [](int merge_region_area) {
        engine::world w;
        engine::nav_build_settings settings;
        settings.merge_region_area = merge_region_area;
        build_yard(w, true, settings);
        // The count is read while the world still exists, since the current mesh goes with its
        // surface.
        return nav_mesh::current()->polygon_count();
    };
    // Measured rather than written down, so the test does not hang on an exact number of polygons.
    const int unmerged = polygons_with(0);
    EXPECT_LT(polygons_with(160 * 160), unmerged);
    EXPECT_EQ(polygons_with(1), unmerged) << "a merge area of one cell merges nothing";
}

TEST(nav_build, a_terrain_hill_is_walked_over_at_its_height) {
    engine::world w;
    auto data = std::make_shared<engine::terrain_data>("Meadow");
    data->set_size({60, 10, 60});
    // 61 samples span 60 m, one per metre, so an index is also a distance in metres and sample 30
    // is the middle.
    constexpr int n = 61;
    std::vector<float> heights(n * n);
    // A round hill 4 m high (0.4 of the 10 m height range) at the centre of the meadow.
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            const float dx = static_cast<float>(x - 30), dz = static_cast<float>(z - 30);
            // Samples go row by row along x. At the centre the exponent is 0 and the value 0.4,
            // which the range of 10 m makes 4 m.
            heights[static_cast<std::size_t>(z * n + x)] = 0.4f * std::exp(-(dx * dx + dz * dz) / 60.0f);
        }
    data->set_heights(n, heights);
    w.begin_build();
    engine::scene_object& meadow = w.create_object("Meadow");
    // The terrain's corner is at its position, so this shift puts the hill's top over the origin,
    // and the formula further down can use world coordinates as they are.
    meadow.transform().set_position({-30, 0, -30});
    meadow.add_component<engine::terrain>(data);
    w.create_object("Navigation").add_component<engine::nav_mesh_surface>();
    w.end_build();
    const auto top = nav_mesh::sample_position({0, 10, 0}, 10);
    ASSERT_TRUE(top.hit);
    EXPECT_NEAR(top.position.y, 4.0f, 0.3f);
    // Some 28 m from the top the hill has all but gone: its height there is 4 exp(-800 / 60), far
    // under a millimetre.
    const auto foot = nav_mesh::sample_position({20, 0, 20}, 2);
    ASSERT_TRUE(foot.hit);
    EXPECT_NEAR(foot.position.y, 0.0f, 0.3f);

    // A deer crossing the meadow goes over the hill, not through it.
    engine::scene_object& deer = w.create_object("Deer");
    deer.transform().set_position({-20, 0, 0});
    auto& agent = deer.add_component<engine::nav_agent>();
    ASSERT_TRUE(agent.set_destination({20, 0, 0}));
    float highest = 0;
    for (int i = 0; i < 400 && agent.has_path(); ++i) {
        w.step(0.05f);
        const vec3 p = deer.transform().position();
        const float dx = p.x, dz = p.z;
        // The height the ground should have under the deer. At x 10 and z 0 it is 4 exp(-100 /
        // 60), about 0.76 m.
        EXPECT_NEAR(p.y, 4.0f * std::exp(-(dx * dx + dz * dz) / 60.0f), 0.35f) << "at x " << p.x;
        highest = std::max(highest, p.y);
    }
    EXPECT_FALSE(agent.has_path());
    // The highest point walked being near 4 m shows that the deer crossed the top and did not go
    // round the hill.
    EXPECT_NEAR(highest, 4.0f, 0.35f);
}

TEST(nav_build, geometry_without_room_to_stand_gives_no_mesh_and_says_so) {
    struct ground_case {
        const char* name;
        vec3 lo, hi;
        bool mesh;
    };
    // The post's top is 0.1 m across, less than the agent's radius takes off at the edges. The
    // slab's top is 10 m across and leaves plenty.
    const ground_case cases[] = {
        {"a post too thin to stand on", {-0.05f, 0, -0.05f}, {0.05f, 3, 0.05f}, false},
        {"a slab", {-5, 0, -5}, {5, 1, 5}, true},
    };
    for (const ground_case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::nav_geometry geometry;
        geometry.add_box(c.lo, c.hi);
        engine::log_capture lines;
        const auto mesh = engine::nav_mesh_data::build(geometry, {});
        EXPECT_EQ(mesh != nullptr, c.mesh);
        // Holds both ways: the warning has to come when there is no mesh and must stay away when
        // there is one.
        EXPECT_EQ(lines.contains(engine::log_level::warning, "navigation mesh: no walkable surface"), !c.mesh);
        EXPECT_FALSE(lines.contains(engine::log_level::error, "failed"));
    }
}

TEST(nav_build, nothing_to_build_from_leaves_the_scene_straight) {
    engine::world w;
    w.begin_build();
    w.create_object("Navigation").add_component<engine::nav_mesh_surface>();
    w.end_build();
    EXPECT_EQ(nav_mesh::current(), nullptr);
    // With no mesh a point counts as found wherever it is, even with a limit of 0.1 m and no
    // ground at all.
    EXPECT_TRUE(nav_mesh::sample_position({1, 2, 3}, 0.1f).hit);
}

} // namespace
