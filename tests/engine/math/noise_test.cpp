/*
 * Pins down perlin_noise from the outside: results lie in 0 to 1, repeat for equal input, change
 * smoothly, and read 0.5 at the tested lattice point and for NaN or infinity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/noise.h"

namespace {

using engine::perlin_noise;

TEST(noise, stays_in_0_to_1_and_uses_the_range) {
    // The bounds start inverted so that the first sample replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 200; ++j) {
            // x runs from -17 to about 17.4, so cells on both sides of zero are sampled.
            const float n = perlin_noise(i * 0.173f - 17.0f, j * 0.291f + 3.0f);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lo = std::fmin(lo, n);
            hi = std::fmax(hi, n);
        }
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
}

TEST(noise, is_deterministic_and_smooth) {
    EXPECT_EQ(perlin_noise(1.37f, 2.0f), perlin_noise(1.37f, 2.0f));
    EXPECT_NE(perlin_noise(1.37f, 0.0f), perlin_noise(1.37f, 1.5f));
    EXPECT_EQ(perlin_noise(3, 7), 0.5f); // lattice points
    for (float x = -3; x < 3; x += 0.01f) {
        SCOPED_TRACE(testing::Message() << "x=" << x);
        ASSERT_LT(std::fabs(perlin_noise(x + 0.001f, 0.4f) - perlin_noise(x, 0.4f)), 0.01f);
    }
}

TEST(noise, extreme_input_reads_safely) {
    EXPECT_EQ(perlin_noise(std::numeric_limits<float>::quiet_NaN(), 0), 0.5f);
    EXPECT_EQ(perlin_noise(std::numeric_limits<float>::infinity(), 0), 0.5f);
    // 3e9 does not fit a 32-bit int, so the cell lookup must cope with coordinates beyond it.
    const float far = perlin_noise(3e9f, -3e9f);
    EXPECT_GE(far, 0.0f);
    EXPECT_LE(far, 1.0f);
}

} // namespace
