// An agent keeps the corridor of its last path search while its destination stays near: planning again follows it
// without a new search and draws the same corners a search would; a destination moved far, or one the way to which
// is blocked, is searched afresh.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"
#include "nav_yard.h"

namespace {

using engine::nav_agent;
using engine::nav_mesh;
using engine::nav_path;
using engine::vec3;
using namespace nav_test;

// Paving 40 x 40 m with a thin fence across the middle: 10 m long, 0.2 m thick (x from -5 to 5 at z = 0). With
// the agent's 0.5 m radius the mesh stops 0.6 m either side of it.
struct fenced : ::testing::Test {
    engine::world w;
    engine::scene_object* dog = nullptr;
    nav_agent* agent = nullptr;

    void SetUp() override {
        w.begin_build();
        add_block(w, "Paving", {0, -0.5f, 0}, {40, 1, 40});
        add_block(w, "Fence", {0, 1.5f, 0}, {10, 3, 0.2f});
        w.create_object("Navigation").add_component<engine::nav_mesh_surface>();
        dog = &w.create_object("Dog");
        dog->transform().set_position({1, 0, -8});
        agent = &dog->add_component<nav_agent>();
        w.end_build();
        agent->set_speed(2);
    }
    std::size_t searches() const { return nav_mesh::current()->searches(); }

    // The path a fresh search draws from where the dog stands.
    nav_path searched(vec3 to) const {
        nav_path p;
        EXPECT_TRUE(nav_mesh::calculate_path(dog->transform().position(), to, nav_mesh::all_areas, p));
        return p;
    }
};

void expect_same(const nav_path& a, const nav_path& b) {
    ASSERT_EQ(a.corners.size(), b.corners.size());
    for (std::size_t i = 0; i < a.corners.size(); ++i) EXPECT_LT(vec3::distance(a.corners[i], b.corners[i]), 1e-4f);
}

bool rounds_the_fence(const nav_path& p) {
    for (const vec3& c : p.corners)
        if (std::fabs(c.x) >= 5 && std::fabs(c.z) < 1) return true;
    return false;
}

TEST_F(fenced, a_destination_that_moves_a_little_is_followed_without_a_search) {
    ASSERT_NE(nav_mesh::current(), nullptr);
    const vec3 hare{2, 0, -3};
    ASSERT_TRUE(agent->set_destination(hare));
    std::size_t before = searches();
    // The hare hops about within a metre and a half of where the dog first set off for it; the dog walks on.
    const vec3 hops[] = {{2.5f, 0, -3}, {3, 0, -2.5f}, {3.2f, 0, -2}, {1.5f, 0, -2}};
    for (const vec3& hop : hops) {
        w.run_frames(5, 0.1f);
        ASSERT_TRUE(agent->set_destination(hop));
        EXPECT_EQ(searches(), before) << "no new search";
        EXPECT_LT(std::hypot(agent->path().corners.back().x - hop.x, agent->path().corners.back().z - hop.z), 1e-3f)
            << "the path ends at the hare's new place";
        expect_same(agent->path(), searched(hop));
        before = searches(); // the comparison's own search
    }
    w.run_frames(60, 0.1f);
    EXPECT_LT(std::hypot(dog->transform().position().x - 1.5f, dog->transform().position().z + 2), 0.01f);
}

TEST_F(fenced, a_destination_moved_far_is_searched_again) {
    ASSERT_TRUE(agent->set_destination({2, 0, -3}));
    const std::size_t first = searches();
    w.run_frames(5, 0.1f);
    ASSERT_TRUE(agent->set_destination({2, 0, -3 - 2.5f}));
    EXPECT_EQ(searches(), first + 1) << "2.5 m from the target searched for";
    ASSERT_TRUE(agent->set_destination({2 + 1.5f, 0, -3 - 2.5f}));
    EXPECT_EQ(searches(), first + 1) << "near the new search's target";
}

TEST_F(fenced, a_destination_moved_behind_the_fence_is_searched_again_and_the_path_goes_round) {
    ASSERT_TRUE(agent->set_destination({1, 0, -0.8f}));
    const std::size_t first = searches();
    EXPECT_FALSE(rounds_the_fence(agent->path()));
    // 1.6 m on, but through the fence.
    ASSERT_TRUE(agent->set_destination({1, 0, 0.8f}));
    EXPECT_EQ(searches(), first + 1);
    EXPECT_TRUE(rounds_the_fence(agent->path()));
    expect_same(agent->path(), searched({1, 0, 0.8f}));
}

TEST_F(fenced, an_agent_moved_off_its_corridor_by_other_code_is_searched_again) {
    const vec3 target{1, 0, 3};
    ASSERT_TRUE(agent->set_destination(target));
    const std::size_t first = searches();
    w.run_frames(3, 0.1f);
    ASSERT_TRUE(agent->set_destination(target));
    EXPECT_EQ(searches(), first) << "walking its corridor";
    // Carried to the far side of the fence, next to the target.
    dog->transform().set_position({1, 0, 2});
    ASSERT_TRUE(agent->set_destination(target));
    EXPECT_EQ(searches(), first + 1);
    EXPECT_FALSE(rounds_the_fence(agent->path()));
    expect_same(agent->path(), searched(target));
}

TEST_F(fenced, a_dropped_path_or_another_area_mask_is_searched_again) {
    const vec3 target{2, 0, -3};
    ASSERT_TRUE(agent->set_destination(target));
    const std::size_t first = searches();
    agent->reset_path();
    ASSERT_TRUE(agent->set_destination(target));
    EXPECT_EQ(searches(), first + 1);
    agent->set_area_mask(1);
    ASSERT_TRUE(agent->set_destination(target));
    EXPECT_EQ(searches(), first + 2);
    ASSERT_TRUE(agent->set_destination(target));
    EXPECT_EQ(searches(), first + 2);
}

} // namespace
