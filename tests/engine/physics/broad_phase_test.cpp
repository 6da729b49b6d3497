#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/physics/detail/broad_phase.h"

namespace physics_test {
namespace {

using engine::aabb;
using engine::broad_phase;
using engine::vec3;

aabb box_at(vec3 centre, float half) { return {centre - vec3{half, half, half}, centre + vec3{half, half, half}}; }

std::vector<std::uint32_t> candidates(broad_phase& grid, const aabb& query) {
    std::vector<std::uint32_t> seen;
    grid.query_box(query, [&](std::uint32_t item) { seen.push_back(item); });
    return seen;
}

// A moved item is found at its new place and no longer at its old one, move after move, while it waits among the
// recent items (the main grid is not built again for one mover among many).
TEST(broad_phase_grid, a_waiting_mover_is_found_only_where_it_is_now) {
    broad_phase grid;
    std::vector<aabb> boxes;
    for (int i = 0; i < 200; ++i)
        boxes.push_back(
            box_at({static_cast<float>(i % 20) * 10.0f, 0, 100.0f + static_cast<float>(i / 20) * 10.0f}, 0.5f));
    boxes.push_back(box_at({0, 0, 0}, 0.5f));
    const auto mover = static_cast<std::uint32_t>(boxes.size() - 1);
    for (std::uint32_t i = 0; i < boxes.size(); ++i) grid.update(i, boxes[i]);
    grid.rebuild(boxes);
    vec3 was{0, 0, 0};
    for (int step = 1; step <= 6; ++step) {
        const vec3 now{static_cast<float>(step) * 13.0f, 0, static_cast<float>(step) * -7.0f};
        boxes[mover] = box_at(now, 0.5f);
        grid.update(mover, boxes[mover]);
        grid.maintain(boxes);
        const auto here = candidates(grid, box_at(now, 0.1f));
        EXPECT_EQ(std::count(here.begin(), here.end(), mover), 1) << "step " << step;
        was = step == 1 ? now : was;
        // The built grid still lists it at the origin (callers check bounds); its recent places are dropped.
        if (step == 1) continue;
        const auto there = candidates(grid, box_at(was, 0.1f));
        EXPECT_EQ(std::count(there.begin(), there.end(), mover), 0) << "step " << step;
        was = now;
    }
}

// Many movers waiting among the recent items, moved, removed, grown past the cell limit and shrunk again: every
// query reports each overlapping item exactly once and never a removed one.
TEST(broad_phase_grid, movers_kept_in_place_agree_with_testing_everything) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-80.0f, 80.0f), half(0.2f, 1.5f);
    broad_phase grid;
    std::vector<aabb> boxes;
    std::vector<bool> filed;
    for (int i = 0; i < 1000; ++i) {
        boxes.push_back(box_at({pos(rng), pos(rng) * 0.1f, pos(rng)}, half(rng)));
        filed.push_back(true);
    }
    for (std::uint32_t i = 0; i < boxes.size(); ++i) grid.update(i, boxes[i]);
    grid.rebuild(boxes);
    for (int round = 0; round < 40; ++round) {
        for (std::uint32_t m = 0; m < 150; ++m) { // fewer than a quarter: they wait among the recent items
            if (!filed[m]) continue;
            if (round == 10 && m % 7 == 0) {
                grid.remove(m);
                filed[m] = false;
                continue;
            }
            const bool huge = round % 9 == 4 && m % 25 == 0;
            boxes[m] = huge ? box_at({pos(rng), 0, pos(rng)}, 30.0f)
                            : box_at({pos(rng), pos(rng) * 0.1f, pos(rng)}, half(rng));
            grid.update(m, boxes[m]);
        }
        grid.maintain(boxes);
        for (int q = 0; q < 50; ++q) {
            const aabb query = box_at({pos(rng), 0, pos(rng)}, half(rng) * 3.0f);
            auto seen = candidates(grid, query);
            std::sort(seen.begin(), seen.end());
            ASSERT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "an item met twice";
            for (std::uint32_t i = 0; i < boxes.size(); ++i) {
                const bool listed = std::binary_search(seen.begin(), seen.end(), i);
                if (!filed[i]) {
                    ASSERT_FALSE(listed) << "removed item " << i << ", round " << round;
                } else if (boxes[i].overlaps(query)) {
                    ASSERT_TRUE(listed) << "item " << i << ", round " << round;
                }
            }
        }
    }
}

// A crowd of movers packed into a few cells, each moving a little every round (mostly inside its cells, now and then
// across a cell's side, now and then out past the crowd's bounds): each is found at its new bounds, exactly once,
// and never where it no longer is.
TEST(broad_phase_grid, a_crowd_moving_inside_its_cells_is_found_where_it_is) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> spread(-1.5f, 1.5f), step(-0.05f, 0.05f), far(-200.0f, 200.0f);
    broad_phase grid;
    std::vector<aabb> boxes;
    for (int i = 0; i < 2000; ++i) boxes.push_back(box_at({far(rng), 0, far(rng)}, 0.5f)); // still, in the built grid
    const auto first_mover = static_cast<std::uint32_t>(boxes.size());
    std::vector<vec3> at;
    for (int i = 0; i < 300; ++i) {
        at.push_back({spread(rng), 0, spread(rng)});
        boxes.push_back(box_at(at.back(), 0.4f));
    }
    for (std::uint32_t i = 0; i < boxes.size(); ++i) grid.update(i, boxes[i]);
    grid.rebuild(boxes);
    for (int round = 0; round < 30; ++round) {
        for (std::size_t k = 0; k < at.size(); ++k) {
            const auto m = static_cast<std::uint32_t>(first_mover + k);
            at[k] += round % 10 == 9 && k % 50 == 0 ? vec3{3.0f, 0, 0} : vec3{step(rng), 0, step(rng)};
            boxes[m] = box_at(at[k], 0.4f);
            grid.update(m, boxes[m]);
        }
        grid.maintain(boxes);
        for (std::size_t k = 0; k < at.size(); k += 7) {
            const auto m = static_cast<std::uint32_t>(first_mover + k);
            const auto here = candidates(grid, box_at(at[k], 0.01f));
            ASSERT_EQ(std::count(here.begin(), here.end(), m), 1) << "mover " << k << ", round " << round;
            auto seen = here;
            std::sort(seen.begin(), seen.end());
            ASSERT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "an item met twice";
            for (std::uint32_t i = first_mover; i < boxes.size(); ++i) {
                if (boxes[i].overlaps(box_at(at[k], 0.01f))) {
                    ASSERT_TRUE(std::binary_search(seen.begin(), seen.end(), i)) << "item " << i;
                }
            }
        }
        // Far from the crowd nothing of it is met (the movers that jumped are 3 m on at most per tenth round).
        for (std::uint32_t m : candidates(grid, box_at({40, 0, 40}, 1.0f))) ASSERT_LT(m, first_mover);
    }
}

// The recent items' bounds follow them both ways: a mover that went out past a crowd widens them, and once it comes
// back (moving every round, among the crowd's own moves and queries) or is removed, they shrink to the crowd again,
// on each face.
// A wide query clipped to stale bounds would span too many cells and visit every item, the still ones far off
// included; clipped to the crowd it meets the crowd only.
TEST(broad_phase_grid, recent_bounds_shrink_when_their_outermost_mover_comes_back) {
    const vec3 outs[] = {{-500, 0, 0}, {500, 0, 0}, {0, -500, 0}, {0, 500, 0}, {0, 0, -500}, {0, 0, 500}};
    for (const vec3 out : outs) {
        broad_phase grid;
        std::vector<aabb> boxes;
        for (int i = 0; i < 100; ++i) // still, in the built grid, far from the query below
            boxes.push_back(
                box_at({2000.0f + static_cast<float>(i % 10) * 3.0f, 0, static_cast<float>(i / 10) * 3.0f}, 0.5f));
        const auto first_mover = static_cast<std::uint32_t>(boxes.size());
        for (int i = 0; i < 20; ++i)
            boxes.push_back(box_at({0.3f * static_cast<float>(i % 5), 0.5f, 0.3f * static_cast<float>(i / 5)}, 0.2f));
        for (std::uint32_t i = 0; i < first_mover; ++i) grid.update(i, boxes[i]);
        grid.rebuild(boxes);
        for (std::uint32_t i = first_mover; i < boxes.size(); ++i) grid.update(i, boxes[i]);
        grid.maintain(boxes);
        const aabb wide{{-1000, -1000, -1000}, {1000, 1000, 1000}};
        const auto still_met = [&] {
            const auto seen = candidates(grid, wide);
            return std::count_if(seen.begin(), seen.end(), [&](std::uint32_t i) { return i < first_mover; });
        };
        const std::uint32_t mover = first_mover + 7;
        const aabb home = boxes[mover];
        const auto move = [&](std::uint32_t m, const aabb& to) {
            boxes[m] = to;
            grid.update(m, to);
            grid.maintain(boxes);
        };
        move(mover, {home.lo + out, home.hi + out});
        EXPECT_GT(still_met(), 0) << "out to " << out.x << " " << out.y << " " << out.z;
        for (int step = 4; step >= 0; --step) {
            const vec3 at = out * (static_cast<float>(step) / 5.0f);
            move(mover, {home.lo + at, home.hi + at});
            move(first_mover + 2,
                 {boxes[first_mover + 2].lo + vec3{0.01f, 0, 0}, boxes[first_mover + 2].hi + vec3{0.01f, 0, 0}});
            const auto here = candidates(grid, box_at((boxes[mover].lo + boxes[mover].hi) * 0.5f, 0.05f));
            ASSERT_EQ(std::count(here.begin(), here.end(), mover), 1) << "step " << step;
        }
        EXPECT_EQ(still_met(), 0) << "back from " << out.x << " " << out.y << " " << out.z;
        const auto crowd = candidates(grid, wide);
        EXPECT_EQ(crowd.size(), 20u);
        // Out again and then removed: the bounds shrink back as well.
        move(mover, {home.lo + out, home.hi + out});
        ASSERT_GT(still_met(), 0);
        grid.remove(mover);
        grid.maintain(boxes);
        EXPECT_EQ(still_met(), 0) << "removed at " << out.x << " " << out.y << " " << out.z;
    }
}

// Movers that stay inside their cells still move the recent items' bounds: one passing the outermost (and the
// outermost then drawing back) is found at its new place, which lies beyond where the bounds were, on each side.
TEST(broad_phase_grid, a_mover_passing_the_outermost_within_its_cells_is_found_beyond_the_old_bounds) {
    for (const float side : {1.0f, -1.0f}) {
        broad_phase grid;
        std::vector<aabb> boxes;
        for (int i = 0; i < 50; ++i) boxes.push_back(box_at({100.0f + static_cast<float>(i) * 3.0f, 0, 100.0f}, 0.5f));
        const auto a = static_cast<std::uint32_t>(boxes.size());
        boxes.push_back(box_at({side * 2.0f, 2.0f, 2.0f}, 0.2f)); // the outermost, cell 0 (or -1) of 4 m cells
        boxes.push_back(box_at({side * 1.0f, 2.0f, 2.0f}, 0.2f)); // b, inside it
        const std::uint32_t b = a + 1;
        for (std::uint32_t i = 0; i < a; ++i) grid.update(i, boxes[i]);
        grid.rebuild(boxes);
        for (std::uint32_t i = a; i < boxes.size(); ++i) grid.update(i, boxes[i]);
        grid.maintain(boxes);
        const auto move = [&](std::uint32_t m, float x) {
            boxes[m] = box_at({side * x, 2.0f, 2.0f}, 0.2f);
            grid.update(m, boxes[m]);
            grid.maintain(boxes);
        };
        move(b, 3.5f); // past a, in the same cell
        auto here = candidates(grid, box_at({side * 3.6f, 2.0f, 2.0f}, 0.05f));
        EXPECT_EQ(std::count(here.begin(), here.end(), b), 1) << "side " << side;
        move(b, 2.5f);
        move(a, 0.5f); // a draws back inside b
        here = candidates(grid, box_at({side * 2.6f, 2.0f, 2.0f}, 0.05f));
        EXPECT_EQ(std::count(here.begin(), here.end(), b), 1) << "side " << side;
        EXPECT_TRUE(candidates(grid, box_at({side * 3.9f, 2.0f, 2.0f}, 0.05f)).empty()) << "past both";
    }
}

} // namespace
} // namespace physics_test
