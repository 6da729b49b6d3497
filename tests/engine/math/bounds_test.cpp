/*
 * Checks axis-aligned boxes: their corners, distance to points, overlap and growth.
 */
#include <gtest/gtest.h>

#include "engine/math/bounds.h"

namespace {

using engine::bounds;
using engine::vec3;

TEST(bounds, corners_and_size) {
    // Each corner is the centre plus or minus half the size, so x runs from 1 - 1 = 0 to 1 + 1 =
    // 2.
    const bounds b = bounds::from_center_size({1, 2, 3}, {2, 4, 6});
    EXPECT_EQ(b.min(), (vec3{0, 0, 0}));
    EXPECT_EQ(b.max(), (vec3{2, 4, 6}));
    EXPECT_EQ(b.size(), (vec3{2, 4, 6}));
    EXPECT_EQ(bounds::from_min_max({0, 0, 0}, {2, 4, 6}), b);
}

TEST(bounds, contains_and_closest_point) {
    const bounds b = bounds::from_min_max({0, 0, 0}, {1, 1, 1});
    struct {
        vec3 p;
        bool inside;
        vec3 closest;
        float sqr_distance;
    } const cases[] = {
        {{0.5f, 0.5f, 0.5f}, true, {0.5f, 0.5f, 0.5f}, 0},
        {{1, 1, 1}, true, {1, 1, 1}, 0}, // faces belong to the box
        {{2, 0.5f, 0.5f}, false, {1, 0.5f, 0.5f}, 1},
        {{-1, -1, 0.5f}, false, {0, 0, 0.5f}, 2},
        {{3, 3, 3}, false, {1, 1, 1}, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y << "," << c.p.z);
        EXPECT_EQ(b.contains(c.p), c.inside);
        EXPECT_EQ(b.closest_point(c.p), c.closest);
        // The distance is the squared one to the closest point: (3, 3, 3) is 2 away on each axis,
        // giving 4 + 4 + 4 = 12, and a point inside gives 0.
        EXPECT_FLOAT_EQ(b.sqr_distance(c.p), c.sqr_distance);
    }
}

TEST(bounds, intersects_including_touching_faces) {
    const bounds b = bounds::from_min_max({0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(b.intersects(bounds::from_min_max({0.5f, 0.5f, 0.5f}, {2, 2, 2})));
    // Sharing only the face x = 1 counts as an overlap; a gap of 0.01 does not.
    EXPECT_TRUE(b.intersects(bounds::from_min_max({1, 0, 0}, {2, 1, 1})));
    EXPECT_FALSE(b.intersects(bounds::from_min_max({1.01f, 0, 0}, {2, 1, 1})));
}

TEST(bounds, encapsulate_grows_to_fit) {
    bounds b = bounds::from_min_max({0, 0, 0}, {1, 1, 1});
    // Only faces the point lies beyond are moved: x up to 3 and y down to -1, with z unchanged.
    b.encapsulate(vec3{3, -1, 0.5f});
    EXPECT_EQ(b.min(), (vec3{0, -1, 0}));
    EXPECT_EQ(b.max(), (vec3{3, 1, 1}));
    b.encapsulate(bounds::from_min_max({-2, 0, 0}, {0, 0, 5}));
    EXPECT_EQ(b.min(), (vec3{-2, -1, 0}));
    EXPECT_EQ(b.max(), (vec3{3, 1, 5}));
    // The amount is added to the whole size, so each face moves by 1 and the minimum x goes from
    // -2 to -3.
    b.expand(2);
    EXPECT_EQ(b.min(), (vec3{-3, -2, -1}));
}

} // namespace
