/*
 * Pins down a fixed-capacity log that drops its oldest entries, counts everything pushed and does
 * not pass its contents on to copies.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/recent_log.h"

namespace {

TEST(recent_log, keeps_the_newest_entries_oldest_first_and_counts_all) {
    engine::recent_log<int, 4> log;
    for (int i = 1; i <= 6; ++i) log.push(i);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(log.total(), 6u);
    // Six pushes into four places drop 1 and 2, so index 0 is 3.
    EXPECT_EQ(std::vector<int>(log.begin(), log.end()), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(log.back(), 6);
    EXPECT_EQ(log[0], 3);
}

TEST(recent_log, copies_start_empty) {
    engine::recent_log<int, 4> log;
    log.push(1);
    const engine::recent_log<int, 4> copy(log);
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(copy.total(), 0u);
    EXPECT_EQ(log.size(), 1u);
}

} // namespace
