/*
 * Covers the vec3 rules that other code builds on: tolerant equality, a length below which
 * normalising gives zero, left-handed axes, and angles in degrees. Interpolation and stepping must
 * stop at their targets, and degenerate input such as zero or opposite vectors must still give a
 * usable result. Plain division is the exception, where infinity and NaN pass through.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/math/vec3.h"

namespace {

using engine::vec3;

// Compares by component instead of using operator==, whose own tolerance is among the things
// tested here.
void expect_near(vec3 actual, vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(vec3, normalising_below_the_threshold_gives_zero) {
    struct {
        vec3 in;
        vec3 out;
    } const cases[] = {
        {{3, 0, 4}, {0.6f, 0, 0.8f}},       {{0, 2e-5f, 0}, {0, 1, 0}}, {{0, 9e-6f, 0}, {0, 0, 0}},
        {{5e-6f, 5e-6f, 5e-6f}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        // The limit applies to the whole length: three components of 5e-6 make about 8.7e-6, which
        // still counts as zero, while 2e-5 on one axis normalises.
        expect_near(c.in.normalized(), c.out);
    }
}

TEST(vec3, equality_uses_the_squared_difference_threshold) {
    const vec3 a{1, 2, 3};
    EXPECT_TRUE(a == (vec3{1, 2, 3 + 9e-6f}));  // squared difference about 8e-11
    EXPECT_FALSE(a == (vec3{1, 2, 3 + 2e-5f})); // about 4e-10
    EXPECT_TRUE(a != (vec3{1, 2.001f, 3}));
}

TEST(vec3, lerp_clamps_and_unclamped_extrapolates) {
    const vec3 a{0, 0, 0}, b{10, -10, 2};
    expect_near(vec3::lerp(a, b, 0.5f), {5, -5, 1});
    expect_near(vec3::lerp(a, b, 1.5f), b);
    expect_near(vec3::lerp(a, b, -3), a);
    expect_near(vec3::lerp_unclamped(a, b, 1.5f), {15, -15, 3});
}

TEST(vec3, axes_follow_the_left_handed_convention) {
    // The usual cross product formula, read in this left-handed space: up x forward = right.
    expect_near(vec3::cross(vec3::up(), vec3::forward()), vec3::right());
    expect_near(vec3::cross(vec3::right(), vec3::up()), vec3::forward());
    EXPECT_EQ(vec3::back(), -vec3::forward());
    EXPECT_EQ(vec3::left(), -vec3::right());
    EXPECT_EQ(vec3::down(), -vec3::up());
}

TEST(vec3, angle_between_directions) {
    struct {
        vec3 a, b;
        float degrees;
    } const cases[] = {
        {{1, 0, 0}, {0, 1, 0}, 90}, {{1, 0, 0}, {5, 0, 0}, 0}, {{1, 0, 0}, {-1, 0, 0}, 180},
        {{1, 1, 0}, {1, 0, 0}, 45}, {{0, 0, 0}, {1, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "expected " << c.degrees);
        // A zero vector has no direction and reads as 0 degrees. For parallel and opposite
        // vectors, rounding must not push the cosine outside -1 to 1, where acos gives NaN.
        EXPECT_NEAR(vec3::angle(c.a, c.b), c.degrees, 1e-3f);
    }
    // Seen about up, turning from forward to right is positive, the same sense as positive yaw.
    EXPECT_NEAR(vec3::signed_angle(vec3::forward(), vec3::right(), vec3::up()), 90, 1e-3f);
    EXPECT_NEAR(vec3::signed_angle(vec3::right(), vec3::forward(), vec3::up()), -90, 1e-3f);
}

TEST(vec3, projections_and_reflection) {
    // The dot product 8 over the squared length 4 gives 2, and twice (0, 2, 0) is (0, 4, 0), so
    // the axis need not be a unit vector.
    expect_near(vec3::project({3, 4, 5}, {0, 2, 0}), {0, 4, 0});
    expect_near(vec3::project({3, 4, 5}, vec3::zero()), vec3::zero());
    expect_near(vec3::project_on_plane({3, 4, 5}, {0, 10, 0}), {3, 0, 5});
    // The dot product with the normal is -1, so twice the normal is added back and y flips.
    expect_near(vec3::reflect({1, -1, 0}, vec3::up()), {1, 1, 0});
}

TEST(vec3, move_towards_stops_at_the_target) {
    expect_near(vec3::move_towards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    expect_near(vec3::move_towards({0, 0, 0}, {10, 0, 0}, 30), {10, 0, 0});
    // Start and target coincide, so there is no direction to divide out.
    expect_near(vec3::move_towards({1, 1, 1}, {1, 1, 1}, 0), {1, 1, 1});
}

TEST(vec3, slerp_keeps_the_arc_and_clamps) {
    const vec3 a{2, 0, 0}, b{0, 0, 4};
    expect_near(vec3::slerp(a, b, 0), a);
    expect_near(vec3::slerp(a, b, 1), b);
    expect_near(vec3::slerp(a, b, 7), b);
    const vec3 mid = vec3::slerp(a, b, 0.5f);
    // Length and direction blend separately: halfway between 2 and 4 is 3, and halfway through 90
    // degrees is 45.
    EXPECT_NEAR(mid.length(), 3, 1e-4f);
    EXPECT_NEAR(vec3::angle(mid, a), 45, 1e-3f);
    // Opposite directions still turn along some great circle.
    const vec3 half = vec3::slerp(vec3::right(), vec3::left(), 0.5f);
    EXPECT_NEAR(half.length(), 1, 1e-4f);
    // The plane of the turn is undefined for opposite vectors, so just the length and the angle
    // are checked.
    EXPECT_NEAR(vec3::angle(half, vec3::right()), 90, 1e-2f);
}

TEST(vec3, rotate_towards_limits_angle_and_length_change) {
    // The angle limit is in radians, although vec3::angle answers in degrees. The length limit of
    // 0.5 takes the length from 1 towards 3 as far as 1.5.
    const vec3 turned = vec3::rotate_towards(vec3::forward(), vec3::right() * 3, 30 * engine::mathf::deg2rad, 0.5f);
    EXPECT_NEAR(vec3::angle(turned, vec3::forward()), 30, 1e-3f);
    EXPECT_NEAR(turned.length(), 1.5f, 1e-5f);
    EXPECT_NEAR(turned.y, 0, 1e-6f); // stays in the plane of the two vectors
    // 3.2 is more than pi and 10 more than the length change, so neither limit holds and the
    // target is reached.
    expect_near(vec3::rotate_towards(vec3::forward(), vec3::right() * 3, 3.2f, 10), vec3::right() * 3);
}

TEST(vec3, component_helpers) {
    expect_near(vec3::scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12});
    expect_near(vec3::min({1, 5, 3}, {2, 3, 4}), {1, 3, 3});
    expect_near(vec3::max({1, 5, 3}, {2, 3, 4}), {2, 5, 4});
    expect_near(vec3::clamp_magnitude({0, 10, 0}, 2), {0, 2, 0});
    // The limit shortens vectors but does not lengthen them.
    expect_near(vec3::clamp_magnitude({0, 1, 0}, 2), {0, 1, 0});
    vec3 v{1, 2, 3};
    v[1] = 7;
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 7);
    EXPECT_EQ(v[2], 3);
    EXPECT_FLOAT_EQ(vec3::distance({1, 1, 1}, {4, 5, 1}), 5);
    EXPECT_FLOAT_EQ((vec3{1, 2, 2}).sqr_length(), 9);
}

TEST(vec3, infinity_and_nan_survive_arithmetic) {
    // The division does not guard against zero: 1 / 0 is infinity and 0 / 0 is NaN.
    const vec3 v = vec3{1, 0, 0} / 0.0f;
    EXPECT_TRUE(std::isinf(v.x));
    EXPECT_TRUE(std::isnan(v.y));
}

} // namespace
