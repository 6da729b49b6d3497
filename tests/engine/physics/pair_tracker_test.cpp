#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/detail/pair_tracker.h"
#include "engine/physics/rigid_body.h"

namespace physics_test {
namespace {

using engine::pair_tracker;
using engine::step_pair;

// A hub held at rest with thousands of colliders of scattered serials (some made before it, some after), forgotten
// one by one in a shuffled order with the hub in the middle: each forget tells exactly the pairs still held of its
// collider, once, in pair order, and a second forget of the same collider tells nothing.
TEST(pair_tracker_forget, tells_each_held_pair_of_a_collider_once_among_thousands) {
    std::mt19937_64 rng(17);
    constexpr std::uint64_t hub = 1ull << 62;
    std::set<std::uint64_t> serials;
    while (serials.size() < 3000) serials.insert(rng() % (1ull << 63) + 1);
    serials.erase(hub);
    pair_tracker tracker;
    tracker.begin_step();
    for (const std::uint64_t s : serials) {
        step_pair p;
        p.lo = std::min(s, hub);
        p.hi = std::max(s, hub);
        tracker.hold(p);
    }
    tracker.finish_step();
    ASSERT_EQ(tracker.held_count(), serials.size());
    std::vector<std::uint64_t> order(serials.begin(), serials.end());
    std::shuffle(order.begin(), order.end(), rng);
    const auto told = [&](std::uint64_t serial) {
        std::vector<bool> self_lo;
        tracker.forget(serial, [&](const pair_tracker::tracked_view& v) { self_lo.push_back(v.self_is_lo); });
        return self_lo;
    };
    std::set<std::uint64_t> left = serials;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i == order.size() / 2) {
            // The hub's pairs in pair order: those of colliders made before it (it is their second), then after.
            const auto hub_told = told(hub);
            const auto before = static_cast<std::size_t>(std::distance(left.begin(), left.lower_bound(hub)));
            ASSERT_EQ(hub_told.size(), left.size());
            for (std::size_t k = 0; k < hub_told.size(); ++k) ASSERT_EQ(hub_told[k], k >= before) << k;
            EXPECT_TRUE(told(hub).empty());
            EXPECT_EQ(tracker.held_count(), 0u);
        }
        const bool held = i < order.size() / 2;
        const auto v = told(order[i]);
        ASSERT_EQ(v.size(), held ? 1u : 0u) << "collider " << i;
        if (held) {
            ASSERT_EQ(v[0], order[i] < hub);
        }
        ASSERT_TRUE(told(order[i]).empty()) << "collider " << i << " again";
        left.erase(order[i]);
        if (held) {
            ASSERT_EQ(tracker.held_count(), left.size());
        }
    }
}

} // namespace
} // namespace physics_test
