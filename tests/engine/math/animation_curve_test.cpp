/*
 * Checks curves that run through keyframes, each with a time, a value and two tangents. Between
 * two keys the value follows a cubic Hermite segment shaped by the tangents; outside the keys the
 * wrap mode decides. Most tests build a curve and compare samples of it with values worked out by
 * hand, while the rest cover editing the keys and times that are not finite.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/animation_curve.h"

namespace {

using engine::animation_curve;
using engine::curve_wrap;
using engine::keyframe;

struct sample {
    float time, value;
};

// The trace adds the sample's time to a failure, since the line number is the same for the whole
// list.
void expect_samples(const animation_curve& c, std::initializer_list<sample> samples) {
    for (const auto& s : samples) {
        SCOPED_TRACE(testing::Message() << "t=" << s.time);
        EXPECT_NEAR(c.evaluate(s.time), s.value, 1e-5f);
    }
}

TEST(animation_curve, linear_passes_through_keys_and_clamps_outside) {
    expect_samples(animation_curve::linear(0, 0, 1, 1),
                   {{0, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {1, 1}, {-1, 0}, {2, 1}});
    expect_samples(animation_curve::linear(1, 10, 3, 0), {{1, 10}, {2, 5}, {3, 0}, {0, 10}, {9, 0}});
}

TEST(animation_curve, ease_in_out_has_flat_ends) {
    const animation_curve c = animation_curve::ease_in_out(0, 0, 1, 1);
    // With flat ends the curve is 3s² - 2s³, so s = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    expect_samples(c, {{0, 0}, {0.5f, 0.5f}, {0.25f, 0.15625f}, {0.75f, 0.84375f}, {1, 1}, {5, 1}});
    for (const keyframe& k : c.keys()) {
        EXPECT_EQ(k.in_tangent, 0);
        EXPECT_EQ(k.out_tangent, 0);
    }
}

TEST(animation_curve, constant_and_degenerate_curves) {
    expect_samples(animation_curve::constant(0, 2, 7), {{-1, 7}, {1, 7}, {3, 7}});
    // A curve without keys reads 0, and one with a single key reads that key's value at any time.
    expect_samples(animation_curve{}, {{0, 0}, {1, 0}});
    expect_samples(animation_curve{{2, 4}}, {{0, 4}, {2, 4}, {9, 4}});
}

TEST(animation_curve, flat_keys_pass_through_every_key) {
    // One wave over two time units, as a bob curve is built.
    const animation_curve wave{{0, 0}, {0.5f, 1}, {1, 0}, {1.5f, -1}, {2, 0}};
    // Keys given without tangents are flat, so halfway between two keys lies the mean of their
    // values: 0.5 at 0.25 and -0.5 at 1.75.
    expect_samples(wave, {{0, 0}, {0.5f, 1}, {1, 0}, {1.5f, -1}, {2, 0}, {0.25f, 0.5f}, {1.75f, -0.5f}});
    EXPECT_EQ(wave.pre_wrap(), curve_wrap::clamp); // the default for a new curve
    expect_samples(wave, {{2.5f, 0}, {-0.5f, 0}});
}

TEST(animation_curve, wrap_modes_outside_the_key_range) {
    animation_curve c = animation_curve::linear(0, 0, 2, 2);
    struct {
        curve_wrap mode;
        float time, value;
    } const cases[] = {
        {curve_wrap::clamp, 3, 2},           {curve_wrap::clamp, -1, 0},           {curve_wrap::loop, 3, 1},
        {curve_wrap::loop, 4.5f, 0.5f},      {curve_wrap::loop, -0.5f, 1.5f},      {curve_wrap::ping_pong, 3, 1},
        {curve_wrap::ping_pong, 4.5f, 0.5f}, {curve_wrap::ping_pong, -0.5f, 0.5f},
    };
    for (const auto& w : cases) {
        SCOPED_TRACE(testing::Message() << "mode=" << static_cast<int>(w.mode) << " t=" << w.time);
        // Sets both ends at once, as the cases lie before and after the range of 0 to 2. Time -0.5
        // loops to 1.5 but is mirrored to 0.5 by ping_pong, and 3 gives 1 in both modes.
        c.set_wrap(w.mode);
        EXPECT_NEAR(c.evaluate(w.time), w.value, 1e-5f);
    }
}

TEST(animation_curve, hermite_uses_the_tangents) {
    // Slope 1 leaving the first key, slope 0 arriving at the second.
    const animation_curve c{{0, 0, 0, 1}, {1, 1, 0, 0}};
    // h10 * 1 + h01 * 1 at s = 0.5: 0.125 + 0.5.
    EXPECT_NEAR(c.evaluate(0.5f), 0.625f, 1e-6f);
    // An infinite tangent steps.
    const float inf = std::numeric_limits<float>::infinity();
    const animation_curve step{{0, 3, 0, inf}, {1, 8, inf, 0}};
    // The left key's value holds right up to the next key: still 3 at 0.99, then 8 at 1.
    expect_samples(step, {{0.5f, 3}, {0.99f, 3}, {1, 8}});
}

TEST(animation_curve, keys_stay_sorted_and_duplicate_times_are_refused) {
    animation_curve c;
    EXPECT_EQ(c.add_key(1, 10), 0);
    // The result is the index where the key landed. This one goes in front and gets 0, pushing the
    // key at time 1 to index 1.
    EXPECT_EQ(c.add_key(0, 0), 0);
    EXPECT_EQ(c.add_key(0.5f, 7), 1);
    // A refused key returns -1 and leaves the existing value of 7 alone.
    EXPECT_EQ(c.add_key(0.5f, 99), -1);
    ASSERT_EQ(c.length(), 3u);
    EXPECT_EQ(c[1].value, 7);
    EXPECT_EQ(c.keys().back().time, 1);
    c.remove_key(1);
    EXPECT_EQ(c.length(), 2u);
    EXPECT_EQ(c[1].time, 1);
}

TEST(animation_curve, non_finite_times_read_safely) {
    animation_curve c = animation_curve::linear(0, 1, 1, 2);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(c.evaluate(nan), 1);
    EXPECT_EQ(c.evaluate(inf), 2);
    c.set_wrap(curve_wrap::loop);
    // Infinity has no position within a loop, so the value of the first key is used, as it is for
    // a time that is not a number.
    EXPECT_EQ(c.evaluate(inf), 1);
}

} // namespace
