/*
 * Checks blending, comparison and construction of colours with float channels.
 */
#include <gtest/gtest.h>

#include "engine/math/colour.h"

namespace {

using engine::colour;

TEST(colour, lerp_clamps_every_channel_factor) {
    struct {
        float t;
        colour expected;
    } const cases[] = {
        {0, colour::black()},  {1, colour::white()}, {0.5f, {0.5f, 0.5f, 0.5f, 1}},
        {-2, colour::black()}, {3, colour::white()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t);
        EXPECT_EQ(colour::lerp(colour::black(), colour::white(), c.t), c.expected);
    }
    // Alpha is blended like the other channels, so halfway from clear to red is half transparent.
    EXPECT_EQ(colour::lerp(colour::clear(), colour::red(), 0.5f), (colour{0.5f, 0, 0, 0.5f}));
    // The unclamped form may leave the range 0 to 1; alpha stays 1 because both ends have it.
    EXPECT_EQ(colour::lerp_unclamped(colour::black(), colour::white(), 2), (colour{2, 2, 2, 1}));
}

TEST(colour, equality_is_approximate_like_vectors) {
    // A difference of 9e-6 still counts as equal, while 0.001 on the next line does not.
    EXPECT_EQ(colour::white(), (colour{1, 1, 1, 1 - 9e-6f}));
    EXPECT_NE(colour::white(), (colour{1, 1, 1, 0.999f}));
    EXPECT_NE(colour::black(), colour::clear()); // alpha counts
}

TEST(colour, construction_helpers) {
    EXPECT_EQ((colour{1, 0, 0}), colour::red()); // three channels are opaque
    // Bytes are divided by 255, so 51 becomes 0.2.
    EXPECT_EQ(colour::from_bytes(255, 0, 51, 255), (colour{1, 0, 0.2f, 1}));
    EXPECT_EQ(colour::from_bytes(0, 0, 0, 0), colour::clear());
    EXPECT_EQ(colour::red().with_alpha(0.25f), (colour{1, 0, 0, 0.25f}));
}

} // namespace
