/*
 * Fixes the rotation conventions that callers of quat rely on: angles in degrees, left-handed
 * axes, roll applied before pitch before yaw, and products that apply the right operand first.
 * Most checks rotate a known vector or compare two ways of building the same rotation, because the
 * four components can differ in sign and still mean the same turn. Degenerate input such as a zero
 * quaternion, zero axis or zero direction is expected to give the identity. The later tests cover
 * interpolation and stepping between two rotations.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quat.h"

namespace {

using engine::quat;
using engine::vec3;

// Compares by component with an absolute tolerance. The default absorbs rounding from sines and
// cosines; angles read back in degrees are compared with a wider one.
void expect_near(vec3 actual, vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(quat, euler_axes_turn_forward_as_documented) {
    struct {
        vec3 euler;
        vec3 forward;
    } const cases[] = {
        {{0, 90, 0}, {1, 0, 0}},              // positive yaw turns right
        {{30, 0, 0}, {0, -0.5f, 0.8660254f}}, // positive pitch looks down
        {{-90, 0, 0}, {0, 1, 0}},
        {{0, 0, 90}, {0, 0, 1}}, // roll leaves forward alone
        {{0, 180, 0}, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        expect_near(quat::euler(c.euler) * vec3::forward(), c.forward);
    }
    // Forward is the roll axis and cannot show a roll, so right is used: a roll of 90 carries it
    // to up.
    expect_near(quat::euler(0, 0, 90) * vec3::right(), vec3::up());
}

TEST(quat, euler_applies_roll_then_pitch_then_yaw) {
    const vec3 e{20, 30, 40};
    // Read from right to left: roll about z, then pitch about x, then yaw about y. The reversed
    // product below must differ, which proves that the order matters for these angles.
    const quat composed = quat::euler(0, e.y, 0) * quat::euler(e.x, 0, 0) * quat::euler(0, 0, e.z);
    EXPECT_EQ(quat::euler(e), composed);
    EXPECT_NE(quat::euler(e), quat::euler(0, 0, e.z) * quat::euler(e.x, 0, 0) * quat::euler(0, e.y, 0));
}

TEST(quat, euler_angles_read_back_in_0_to_360) {
    struct {
        vec3 in;
        vec3 out;
    } const cases[] = {
        {{10, 20, 30}, {10, 20, 30}},   {{-10, 0, 0}, {350, 0, 0}},         {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, -45}, {0, 0, 315}},     {{0, 450, 0}, {0, 90, 0}},          {{0, 0, 0}, {0, 0, 0}},
        {{45, 200, 10}, {45, 200, 10}}, {{-80, 100, 300}, {280, 100, 300}},
    };
    // Readings are folded into one turn: -10 comes back as 350 and 450 as 90. The input pitches
    // stay within 90 degrees of level, where yaw and roll come back as given.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        const vec3 e = quat::euler(c.in).euler_angles();
        expect_near(e, c.out, 2e-3f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[static_cast<std::size_t>(i)], 0.0f);
            // The upper end is exclusive, so a tiny negative angle must not be rounded up to 360.
            EXPECT_LT(e[static_cast<std::size_t>(i)], 360.0f);
        }
        // Whatever the reading, it rebuilds the same rotation.
        EXPECT_EQ(quat::euler(e), quat::euler(c.in));
    }
    // A pitch beyond 90 reads as another triple of the same rotation.
    const vec3 over = quat::euler(120, 0, 0).euler_angles();
    // Pitching 120 degrees tips forward past straight down until it faces backwards and 60 below
    // level. That is a yaw of 180 with a pitch of 60, and a roll of 180 because the head is upside
    // down.
    expect_near(over, {60, 180, 180}, 2e-3f);
}

TEST(quat, euler_angles_at_straight_up_or_down_put_the_turn_in_yaw) {
    // At a pitch of 90, yaw and roll turn about the same line, so just their combination can be
    // recovered. Here yaw 30 and roll 20 leave a net yaw of 10; looking straight up, they add to
    // 50.
    const vec3 down = quat::euler(90, 30, 20).euler_angles();
    // Close to the pole a sine hardly changes with the angle: a rounding error of 1e-7 in it is
    // worth about 0.03 degrees, hence the loose tolerance.
    EXPECT_NEAR(down.x, 90, 0.05f);
    EXPECT_NEAR(down.z, 0, 1e-3f);
    EXPECT_EQ(quat::euler(down), quat::euler(90, 30, 20));
    const vec3 up = quat::euler(-90, 30, 20).euler_angles();
    EXPECT_NEAR(up.x, 270, 0.05f);
    EXPECT_EQ(quat::euler(up), quat::euler(-90, 30, 20));
}

TEST(quat, product_applies_the_right_operand_first) {
    const quat yaw = quat::euler(0, 90, 0);
    const quat pitch = quat::euler(90, 0, 0);
    const vec3 v{0, 0, 1};
    expect_near((yaw * pitch) * v, yaw * (pitch * v));
    expect_near((yaw * pitch) * v, {0, -1, 0}); // pitched down first, yaw keeps it down
    expect_near((pitch * yaw) * v, {1, 0, 0});  // yawed to the right first, pitch about x keeps it
    EXPECT_EQ(quat::identity() * yaw, yaw);
}

TEST(quat, inverse_undoes_the_rotation) {
    const quat q = quat::euler(33, -71, 12);
    EXPECT_EQ(q * q.inverse(), quat::identity());
    expect_near(q.inverse() * (q * vec3{1, 2, 3}), {1, 2, 3});
    // A zero quaternion has no inverse, so the identity stands in and no division by zero reaches
    // the caller.
    EXPECT_EQ((quat{0, 0, 0, 0}).inverse(), quat::identity());
}

TEST(quat, equality_treats_q_and_minus_q_as_one_rotation) {
    const quat q = quat::euler(10, 20, 30);
    EXPECT_EQ(q, (quat{-q.x, -q.y, -q.z, -q.w}));
    // One degree apart must still compare unequal, which limits how tolerant the comparison may
    // be.
    EXPECT_NE(q, quat::euler(10, 20, 31));
}

TEST(quat, normalized_and_zero) {
    const quat q = quat{0, 2, 0, 2}.normalized();
    EXPECT_NEAR(q.length(), 1, 1e-6f);
    EXPECT_EQ((quat{0, 0, 0, 0}).normalized(), quat::identity());
}

TEST(quat, look_rotation) {
    EXPECT_EQ(quat::look_rotation(vec3::forward()), quat::identity());
    EXPECT_EQ(quat::look_rotation({0, 0, 25}), quat::identity()); // length does not matter
    EXPECT_EQ(quat::look_rotation(vec3::right()), quat::euler(0, 90, 0));
    // The direction points 45 degrees below level, and positive pitch looks down.
    EXPECT_EQ(quat::look_rotation({0, -1, 1}), quat::euler(45, 0, 0));
    EXPECT_EQ(quat::look_rotation(vec3::zero()), quat::identity());

    const vec3 dir{1, 2, -3};
    const quat q = quat::look_rotation(dir, vec3::up());
    expect_near(q * vec3::forward(), dir.normalized());
    EXPECT_NEAR((q * vec3::right()).y, 0, 1e-5f); // no roll relative to the up vector

    // A different up rolls about the same forward.
    const quat rolled = quat::look_rotation(vec3::forward(), vec3::right());
    // With forward fixed on z, the up hint alone decides the roll, so the rotated up lands on the
    // x axis.
    expect_near(rolled * vec3::up(), vec3::right());

    // Forward parallel to up still looks where asked.
    expect_near(quat::look_rotation(vec3::up()) * vec3::forward(), vec3::up());
    // Just the forward direction is compared here, since an up vector parallel to it cannot settle
    // the roll.
    expect_near(quat::look_rotation(vec3::down()) * vec3::forward(), vec3::down());
}

TEST(quat, from_to_rotation) {
    struct {
        vec3 from, to;
    } const cases[] = {
        {{1, 0, 0}, {0, 1, 0}},  {{0, 0, 3}, {1, 1, 1}}, {{1, 0, 0}, {-2, 0, 0}},
        {{0, 0, 1}, {0, 0, -1}}, {{0, 1, 0}, {0, 5, 0}},
    };
    // Lengths are ignored, so both sides are normalised. In the two opposite pairs the cross
    // product is zero and many axes would do; the check therefore asks where the vector lands, not
    // which axis was used.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y << "," << c.to.z);
        expect_near(quat::from_to_rotation(c.from, c.to) * c.from.normalized(), c.to.normalized());
    }
    EXPECT_EQ(quat::from_to_rotation(vec3::zero(), vec3::up()), quat::identity());
}

TEST(quat, angle_axis_and_angle) {
    // The axis has length 3 and must be normalised, or the result would not be a unit quaternion.
    const quat q = quat::angle_axis(90, {0, 3, 0});
    EXPECT_EQ(q, quat::euler(0, 90, 0));
    EXPECT_NEAR(quat::angle(quat::identity(), q), 90, 1e-3f);
    EXPECT_NEAR(quat::angle(q, q), 0, 1e-6f);
    EXPECT_EQ(quat::angle_axis(45, vec3::zero()), quat::identity());
    float deg = 0;
    vec3 axis;
    quat::angle_axis(60, vec3::right()).to_angle_axis(deg, axis);
    EXPECT_NEAR(deg, 60, 1e-3f);
    expect_near(axis, vec3::right());
}

TEST(quat, slerp_and_lerp_endpoints_clamp_and_take_the_short_way) {
    const quat a = quat::euler(0, 10, 0);
    const quat b = quat::euler(0, 100, 0);
    struct {
        float t;
        float yaw;
    } const cases[] = {{0, 10}, {1, 100}, {0.5f, 55}, {-1, 10}, {2, 100}};
    // Factors of -1 and 2 are clamped, so they give the end yaws 10 and 100.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t);
        EXPECT_NEAR(quat::slerp(a, b, c.t).euler_angles().y, c.yaw, 1e-2f);
        EXPECT_NEAR(quat::lerp(a, b, c.t).euler_angles().y, c.yaw, 1e-2f); // symmetric case: halfway matches
    }
    // Without clamping, the 90 degree turn is carried on: 10 + 2 * 90 = 190.
    EXPECT_NEAR(quat::slerp_unclamped(a, b, 2).euler_angles().y, 190, 1e-2f);
    // -b is the same rotation: no long way round.
    const quat neg_b{-b.x, -b.y, -b.z, -b.w};
    EXPECT_NEAR(quat::slerp(a, neg_b, 0.5f).euler_angles().y, 55, 1e-2f);
    // Slerp moves at constant angular speed; normalised lerp does not.
    EXPECT_NEAR(quat::slerp(quat::identity(), quat::euler(0, 160, 0), 0.25f).euler_angles().y, 40, 1e-2f);
    // A quarter of 160 is 40. Blending the components and normalising gives about 34.5 instead, so
    // a lerp that matched slerp would fail here.
    EXPECT_GT(std::fabs(quat::lerp(quat::identity(), quat::euler(0, 160, 0), 0.25f).euler_angles().y - 40), 1);
}

TEST(quat, rotate_towards_steps_by_at_most_max_degrees) {
    const quat from = quat::identity();
    const quat to = quat::euler(0, 90, 0);
    EXPECT_NEAR(quat::angle(from, quat::rotate_towards(from, to, 30)), 30, 1e-2f);
    // A step larger than the angle left lands on the target instead of passing it; with no angle
    // left the target comes back too.
    EXPECT_EQ(quat::rotate_towards(from, to, 120), to);
    EXPECT_EQ(quat::rotate_towards(to, to, 5), to);
}

} // namespace
