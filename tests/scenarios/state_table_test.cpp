// The route search's table of states: it grows past its first size keeping every state, and a clear forgets them
// all while keeping its storage.
#include <gtest/gtest.h>

#include <cstdint>

#include "players/state_table.h"

namespace {

TEST(state_table, grows_keeping_every_state_and_forgets_them_all_when_cleared) {
    players::state_table<float> t(4); // grows at half full: several times over for 100 states
    for (std::int64_t k = 0; k < 100; ++k) {
        const auto [value, fresh] = t.try_emplace(k * 7919, static_cast<float>(k));
        EXPECT_TRUE(fresh);
        EXPECT_EQ(*value, static_cast<float>(k));
    }
    EXPECT_EQ(t.size(), 100u);
    for (std::int64_t k = 0; k < 100; ++k) {
        const float* v = t.get(k * 7919);
        ASSERT_NE(v, nullptr) << "state " << k << " lost on growing";
        EXPECT_EQ(*v, static_cast<float>(k));
    }
    EXPECT_EQ(t.get(5), nullptr);
    const auto [again, fresh_again] = t.try_emplace(3 * 7919, -1.0f);
    EXPECT_FALSE(fresh_again);
    EXPECT_EQ(*again, 3.0f) << "an existing state keeps its value";

    t.clear();
    EXPECT_EQ(t.size(), 0u);
    for (std::int64_t k = 0; k < 100; ++k) EXPECT_EQ(t.get(k * 7919), nullptr) << "state " << k << " outlived the clear";
    const auto [value, fresh] = t.try_emplace(7919, 2.5f);
    EXPECT_TRUE(fresh);
    EXPECT_EQ(*value, 2.5f);
    EXPECT_EQ(t.size(), 1u);
}

} // namespace
