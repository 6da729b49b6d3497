/*
 * Tests the seeded generator on its own, then the shared engine::random front that a world resets.
 * Seeds are fixed, so a statistical check gives the same outcome on each run. Range tests draw
 * many values and check the bounds, and for whole numbers also that both ends are really reached.
 * The last test links the two layers by comparing the shared sequence with that of a separate
 * generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/app/random.h"
#include "engine/app/random_generator.h"
#include "engine/core/world.h"

namespace {

using engine::random_generator;

// Advances the generator it is given, so a second call continues the sequence unless the seed is
// set again.
std::vector<float> draws(random_generator& g, int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) out.push_back(g.value());
    return out;
}

TEST(random_generator, the_same_seed_gives_the_same_sequence) {
    random_generator a(42), b(42), c(43);
    const auto first = draws(a, 20);
    EXPECT_EQ(first, draws(b, 20));
    EXPECT_NE(first, draws(c, 20));
    a.set_seed(42);
    EXPECT_EQ(first, draws(a, 20)) << "seeding again restarts the sequence";
}

TEST(random_generator, value_stays_within_0_and_1) {
    random_generator g(7);
    for (int i = 0; i < 10000; ++i) {
        const float v = g.value();
        ASSERT_GE(v, 0.0f);
        // The upper end is allowed here, so code that scales value() to an index must handle
        // exactly 1.
        ASSERT_LE(v, 1.0f);
    }
}

TEST(random_generator, int_range_excludes_the_upper_bound_and_reaches_every_other_value) {
    random_generator g(1);
    std::array<int, 9> seen{};
    for (int i = 0; i < 9000; ++i) {
        const int v = g.range(0, 9);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 9);
        ++seen[static_cast<std::size_t>(v)];
    }
    // 9000 draws over 9 values average 1000 each; the limit of 800 leaves room for chance but
    // catches a value that is clearly favoured less.
    for (int n : seen) EXPECT_GT(n, 800) << "about 1000 of each";
}

// a and b are the arguments as passed; lowest and highest are the results expected, both
// inclusive.
struct int_range_case {
    int a, b, lowest, highest;
};

class int_ranges : public ::testing::TestWithParam<int_range_case> {};

TEST_P(int_ranges, results_lie_in_the_documented_bounds) {
    const auto& c = GetParam();
    random_generator g(99);
    // Started at the opposite ends so that the draws can only move them outwards; they match the
    // bounds at the end only if both extremes came up.
    int lo = c.highest, hi = c.lowest;
    for (int i = 0; i < 2000; ++i) {
        const int v = g.range(c.a, c.b);
        ASSERT_GE(v, c.lowest);
        ASSERT_LE(v, c.highest);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_EQ(lo, c.lowest);
    EXPECT_EQ(hi, c.highest);
}

// The second argument is the excluded one even when reversed: (5, 2) gives 3 to 5. Equal bounds,
// as in (5, 5), return that bound.
INSTANTIATE_TEST_SUITE_P(table, int_ranges,
                         ::testing::Values(int_range_case{0, 9, 0, 8}, int_range_case{5, 5, 5, 5},
                                           int_range_case{-3, 2, -3, 1}, int_range_case{5, 2, 3, 5},
                                           int_range_case{0, 1, 0, 0}));

TEST(random_generator, int_range_over_the_whole_int_span_does_not_overflow) {
    random_generator g(5);
    for (int i = 0; i < 1000; ++i) {
        // The distance between these bounds is 4294967295, too large for a 32-bit int, so the
        // width has to be computed in a wider or unsigned type.
        const int v = g.range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST(random_generator, float_range_includes_both_ends_and_allows_reversed_bounds) {
    random_generator g(3);
    for (int i = 0; i < 5000; ++i) {
        const float v = g.range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        const float r = g.range(3.0f, -2.0f);
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 3.0f);
    }
    // An empty interval must return the bound itself, with no rounding error.
    EXPECT_EQ(g.range(1.5f, 1.5f), 1.5f);
}

TEST(random_generator, points_in_and_on_the_unit_shapes) {
    random_generator g(11);
    for (int i = 0; i < 2000; ++i) {
        // Comparing the squared length with 1 is the same as comparing the length, without a
        // square root.
        ASSERT_LE(g.inside_unit_circle().sqr_length(), 1.0f);
        ASSERT_LE(g.inside_unit_sphere().sqr_length(), 1.0f);
        ASSERT_NEAR(g.on_unit_sphere().length(), 1.0f, 1e-5f);
    }
}

// Upper-case digits fail here, which is how the lower-case rule is enforced.
bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

TEST(random_generator, identifiers_are_8_4_4_4_12_lower_case_hex_and_distinct) {
    random_generator g(21);
    std::set<std::string> seen;
    for (int i = 0; i < 500; ++i) {
        const std::string id = g.identifier();
        // 32 hex digits and 4 dashes make 36; groups of 8, 4, 4 and 4 put the dashes at 8, 13, 18
        // and 23.
        ASSERT_EQ(id.size(), 36u);
        for (std::size_t k = 0; k < id.size(); ++k) {
            if (k == 8 || k == 13 || k == 18 || k == 23)
                ASSERT_EQ(id[k], '-') << id;
            else
                ASSERT_TRUE(is_hex(id[k])) << id;
        }
        // Index 14 is the first digit of the third group, where this layout keeps its version.
        EXPECT_EQ(id[14], '4') << "version 4 layout";
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 500u);
}

TEST(random_facade, every_world_starts_from_the_default_seed) {
    std::vector<int> first;
    {
        // This world ends with the block, so the next one has to reset the shared generator for
        // the draws to repeat.
        engine::world w;
        EXPECT_EQ(engine::random::seed(), engine::random::default_seed);
        for (int i = 0; i < 10; ++i) first.push_back(engine::random::range(0, 1000));
    }
    engine::world w;
    std::vector<int> second;
    for (int i = 0; i < 10; ++i) second.push_back(engine::random::range(0, 1000));
    EXPECT_EQ(first, second);

    engine::random::set_seed(1234);
    std::vector<int> seeded;
    for (int i = 0; i < 10; ++i) seeded.push_back(engine::random::range(0, 1000));
    // The shared functions must draw exactly as a separate generator with the same seed, with no
    // extra draws in between.
    random_generator reference(1234);
    std::vector<int> expected;
    for (int i = 0; i < 10; ++i) expected.push_back(reference.range(0, 1000));
    EXPECT_EQ(seeded, expected);
}

} // namespace
