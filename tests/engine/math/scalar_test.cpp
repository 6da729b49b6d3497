/*
 * Pins down the scalar helpers in mathf, mainly where a plain formula would go wrong: clamped
 * factors, equal ends, ties in rounding, NaN and infinity, signed zero, wrapped angles and a zero
 * time step. Most tests run a table of inputs against worked results and trace the failing row.
 * Exact comparison is used where the result must be exact, and tolerant comparison where rounding
 * is expected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/scalar.h"

namespace {

namespace mathf = engine::mathf;

// Shared by tests of three-argument functions. t is just the third argument: a blend factor for
// lerp, the value to locate for inverse_lerp, the step for move_towards.
struct ternary_case {
    float a, b, t, expected;
};

TEST(scalar, lerp_clamps_its_factor_and_unclamped_does_not) {
    const ternary_case cases[] = {
        {0, 10, 0.5f, 5}, {0, 10, -1, 0}, {0, 10, 2, 10}, {10, 0, 0.25f, 7.5f}, {-4, 4, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b << " t=" << c.t);
        EXPECT_FLOAT_EQ(mathf::lerp(c.a, c.b, c.t), c.expected);
    }
    EXPECT_FLOAT_EQ(mathf::lerp_unclamped(0, 10, 2), 20);
    EXPECT_FLOAT_EQ(mathf::lerp_unclamped(0, 10, -1), -10);
}

TEST(scalar, inverse_lerp_clamps_and_equal_ends_give_zero) {
    const ternary_case cases[] = {
        // a, b, value, expected
        {0, 10, 5, 0.5f}, {0, 10, -5, 0}, {0, 10, 15, 1}, {10, 0, 2.5f, 0.75f}, {3, 3, 3, 0}, {3, 3, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b << " v=" << c.t);
        // Equal ends would divide by zero, so the result is defined as 0, even for a value of 100
        // that lies far outside them.
        EXPECT_FLOAT_EQ(mathf::inverse_lerp(c.a, c.b, c.t), c.expected);
    }
}

TEST(scalar, round_half_even) {
    struct {
        float in, out;
    } const cases[] = {
        {0.5f, 0},        {1.5f, 2},        {2.5f, 2}, {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},        {-2.5f, -2},
        {0.49999997f, 0}, {0.50000006f, 1}, {2.6f, 3}, {-2.6f, -3}, {7, 7},     {8388609, 8388609},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "in=" << c.in);
        // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Adding 0.5 and flooring
        // would fail for 0.49999997, whose sum rounds to 1, and for 8388609, where floats are one
        // apart and the sum rounds to 8388610.
        EXPECT_EQ(mathf::round_half_even(c.in), c.out);
        EXPECT_EQ(mathf::round_half_even_to_int(c.in), static_cast<int>(c.out));
    }
    // 0 and -0 compare equal, so the table cannot tell them apart and the sign bit is read
    // directly.
    EXPECT_FALSE(std::signbit(mathf::round_half_even(-0.5f))); // reads 0, not -0
}

TEST(scalar, round_to_int_saturates_and_nan_reads_zero) {
    // Converting NaN or an out-of-range float to int is undefined in C++, so these cases have to
    // be caught before the cast.
    EXPECT_EQ(mathf::round_half_even_to_int(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(mathf::round_half_even_to_int(mathf::infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(mathf::round_half_even_to_int(-1e20f), std::numeric_limits<int>::min());
    EXPECT_TRUE(std::isinf(mathf::round_half_even(mathf::infinity)));
}

TEST(scalar, sign_of_zero_is_positive) {
    EXPECT_EQ(mathf::sign(0.0f), 1.0f);
    EXPECT_EQ(mathf::sign(-0.0f), 1.0f);
    EXPECT_EQ(mathf::sign(3.0f), 1.0f);
    EXPECT_EQ(mathf::sign(-1e-30f), -1.0f);
}

TEST(scalar, epsilon_is_the_smallest_positive_float) {
    EXPECT_GT(mathf::epsilon, 0.0f);
    // Half the smallest subnormal is a tie between zero and that subnormal, and rounds to zero.
    EXPECT_EQ(mathf::epsilon / 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(mathf::deg2rad * 180.0f, mathf::pi);
    EXPECT_FLOAT_EQ(mathf::rad2deg * mathf::pi, 180.0f);
}

TEST(scalar, repeat_and_ping_pong) {
    struct {
        float t, length, repeat, ping_pong;
    } const cases[] = {
        {5.5f, 2, 1.5f, 1.5f}, {-0.5f, 2, 1.5f, 0.5f}, {3, 2, 1, 1}, {0, 2, 0, 0}, {2, 2, 0, 2}, {1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t << " length=" << c.length);
        // A negative t wraps upwards: -0.5 + 2 = 1.5. At t equal to the length, repeat is back at
        // 0 while ping_pong is at its peak of 2. A zero length gives 0 for both.
        EXPECT_FLOAT_EQ(mathf::repeat(c.t, c.length), c.repeat);
        EXPECT_FLOAT_EQ(mathf::ping_pong(c.t, c.length), c.ping_pong);
    }
}

TEST(scalar, angles_take_the_short_way_round) {
    EXPECT_FLOAT_EQ(mathf::delta_angle(350, 10), 20);
    EXPECT_FLOAT_EQ(mathf::delta_angle(10, 350), -20);
    // 540 is exactly opposite to 0, where both ways are equally short; the positive one is chosen.
    EXPECT_FLOAT_EQ(mathf::delta_angle(0, 540), 180);
    EXPECT_FLOAT_EQ(mathf::lerp_angle(350, 10, 0.5f), 360);
    // The factor is clamped to 1, giving 350 + 20 = 370. The result is not folded back into one
    // turn.
    EXPECT_FLOAT_EQ(mathf::lerp_angle(350, 10, 2), 370);
    EXPECT_FLOAT_EQ(mathf::move_towards_angle(350, 10, 5), 355);
    // Once the step covers the rest, the target is returned as written, 10 and not 370.
    EXPECT_FLOAT_EQ(mathf::move_towards_angle(350, 10, 50), 10);
}

TEST(scalar, move_towards_stops_at_the_target) {
    const ternary_case cases[] = {
        {0, 10, 3, 3}, {0, 10, 30, 10}, {10, 0, 3, 7}, {5, 5, 1, 5}, {0, 10, -2, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "->" << c.b << " by " << c.t);
        // A negative step moves away from the target, so 0 towards 10 by -2 gives -2.
        EXPECT_FLOAT_EQ(mathf::move_towards(c.a, c.b, c.t), c.expected);
    }
}

TEST(scalar, smooth_step_is_clamped_hermite) {
    const ternary_case cases[] = {
        {0, 1, 0.5f, 0.5f}, {0, 1, 0.25f, 0.15625f}, {0, 1, -1, 0}, {0, 1, 2, 1}, {10, 20, 0.75f, 18.4375f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t);
        // The curve is t * t * (3 - 2t). For 0.75 that is 0.5625 * 1.5 = 0.84375, which between 10
        // and 20 gives 18.4375.
        EXPECT_FLOAT_EQ(mathf::smooth_step(c.a, c.b, c.t), c.expected);
    }
}

TEST(scalar, smooth_damp_approaches_without_overshoot) {
    float value = 0, velocity = 0;
    float previous = value;
    for (int i = 0; i < 200; ++i) {
        // velocity is carried from call to call, so the same variable must be passed back in.
        value = mathf::smooth_damp(value, 10, velocity, 0.3f, mathf::infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // The speed limit holds: with max speed 1 unit/s, one second moves at most about 1 unit.
    value = 0;
    // Speed left over from the first run would otherwise carry into this one.
    velocity = 0;
    for (int i = 0; i < 60; ++i) value = mathf::smooth_damp(value, 100, velocity, 0.1f, 1.0f, 1.0f / 60.0f);
    EXPECT_LE(value, 1.01f);

    // No time passing changes nothing.
    velocity = 2;
    EXPECT_EQ(mathf::smooth_damp(3, 10, velocity, 0.3f, mathf::infinity, 0), 3);
    EXPECT_EQ(velocity, 2);
}

TEST(scalar, approximately_is_relative) {
    EXPECT_TRUE(mathf::approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(mathf::approximately(1.0f, 1.00001f));
    // The margin grows with the values: 0.5 passes at a million, while 0.00001 fails at 1.
    EXPECT_TRUE(mathf::approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(mathf::approximately(0.0f, mathf::epsilon));
    EXPECT_FALSE(mathf::approximately(0.0f, 1e-30f));
}

TEST(scalar, clamp_int_and_float) {
    EXPECT_EQ(mathf::clamp(5, 0, 3), 3);
    EXPECT_EQ(mathf::clamp(-5, 0, 3), 0);
    EXPECT_EQ(mathf::clamp(2.5f, 0.0f, 3.0f), 2.5f);
    EXPECT_EQ(mathf::clamp01(-0.1f), 0.0f);
    EXPECT_EQ(mathf::clamp01(1.1f), 1.0f);
}

} // namespace
