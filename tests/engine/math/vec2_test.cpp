/*
 * Checks that vec2 and vec4 share the rules of near-equality and clamped lerp, and that vec2 also
 * normalises very short vectors to zero.
 */
#include <gtest/gtest.h>

#include "engine/math/vec2.h"
#include "engine/math/vec4.h"

namespace {

using engine::vec2;
using engine::vec4;

TEST(vec2, follows_the_vector_rules) {
    // EXPECT_EQ goes through the tolerant operator==, so rounding in the last digits does not
    // matter.
    EXPECT_EQ((vec2{3, 4}).normalized(), (vec2{0.6f, 0.8f}));
    EXPECT_EQ((vec2{9e-6f, 0}).normalized(), vec2::zero());
    EXPECT_TRUE((vec2{1, 1}) == (vec2{1, 1 + 9e-6f}));
    // 9e-6 passes and 2e-5 fails, so the limit lies between them.
    EXPECT_FALSE((vec2{1, 1}) == (vec2{1, 1 + 2e-5f}));
    EXPECT_EQ(vec2::lerp({0, 0}, {2, 4}, 2), (vec2{2, 4}));
    EXPECT_EQ(vec2::lerp({0, 0}, {2, 4}, -1), vec2::zero());
    EXPECT_FLOAT_EQ(vec2::distance({0, 0}, {3, 4}), 5);
    EXPECT_NEAR(vec2::angle(vec2::up(), vec2::right()), 90, 1e-4f);
    EXPECT_EQ(vec2::move_towards({0, 0}, {0, 10}, 4), (vec2{0, 4}));
}

TEST(vec4, equality_and_lerp) {
    EXPECT_TRUE((vec4{1, 2, 3, 4}) == (vec4{1, 2, 3, 4 + 9e-6f}));
    EXPECT_FALSE((vec4{1, 2, 3, 4}) == (vec4{1, 2, 3, 4.001f}));
    EXPECT_EQ(vec4::lerp(vec4::zero(), vec4::one(), 3), vec4::one());
    EXPECT_FLOAT_EQ(vec4::dot({1, 2, 3, 4}, {1, 1, 1, 1}), 10);
}

} // namespace
