/*
 * Checks that rect derives its edges and centre from a corner and a size, and that its far edges
 * lie outside it.
 */
#include <gtest/gtest.h>

#include "engine/math/rect.h"

namespace {

using engine::rect;
using engine::vec2;

TEST(rect, edges_and_center) {
    const rect r{10, 20, 100, 50};
    EXPECT_EQ(r.xmin(), 10);
    EXPECT_EQ(r.xmax(), 110);
    EXPECT_EQ(r.ymin(), 20);
    EXPECT_EQ(r.ymax(), 70);
    // 10 + 100 / 2 = 60 and 20 + 50 / 2 = 45.
    EXPECT_EQ(r.center(), (vec2{60, 45}));
    EXPECT_EQ(rect::min_max(10, 20, 110, 70), r);
}

TEST(rect, contains_is_half_open) {
    const rect r{0, 0, 10, 10};
    struct {
        vec2 p;
        bool inside;
    } const cases[] = {
        {{0, 0}, true},   {{5, 5}, true},   {{9.99f, 9.99f}, true},
        {{10, 5}, false}, {{5, 10}, false}, {{-0.01f, 5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        // Leaving out the far edges keeps two adjoining rectangles from both claiming a point on
        // their border.
        EXPECT_EQ(r.contains(c.p), c.inside);
    }
    // A negative size flips the edges rather than emptying the rectangle.
    EXPECT_TRUE((rect{10, 10, -10, -10}).contains({5, 5}));
}

TEST(rect, overlaps_needs_shared_interior) {
    const rect r{0, 0, 10, 10};
    EXPECT_TRUE(r.overlaps({5, 5, 10, 10}));
    // This one starts at x 10, where r ends: a shared edge without shared area.
    EXPECT_FALSE(r.overlaps({10, 0, 5, 5}));
    EXPECT_FALSE(r.overlaps({20, 20, 1, 1}));
}

} // namespace
