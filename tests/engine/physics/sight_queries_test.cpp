// What a character can see: targets in the view sphere (solid, on the mask, in creation order), the view cone's
// strict edge, and lines blocked only by what stands between the eye and the point.
#include "engine/physics/sight_queries.h"

#include <cmath>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::layer_bit;
namespace sight = engine::sight;

// Adds nothing to the fixture; TEST_F takes the suite name from the class, so these tests get a
// suite of their own.
class sight_queries : public physics_fixture {};

TEST_F(sight_queries, the_sphere_holds_solid_colliders_of_the_mask_in_creation_order) {
    // Made before the nearer one, so a result sorted by distance would come out reversed and fail.
    auto& far_target = sphere("far", {0, 0, 9}, 0.5f, 8);
    auto& near_target = sphere("near", {0, 0, 2}, 0.5f, 8);
    sphere("other layer", {0, 0, 3}, 0.5f, 9);
    auto& zone = sphere("zone", {0, 0, 4}, 0.5f, 8);
    // In range and on the mask, so being a trigger is all that can keep it out.
    zone.set_trigger(true);
    // Its nearest point is at 12 - 0.5 = 11.5, past the radius of 10 even when measured to the
    // surface.
    sphere("outside", {0, 0, 12}, 0.5f, 8);

    std::vector<engine::collider*> found;
    EXPECT_EQ(sight::targets_in_sphere({}, 10, layer_bit(8), found), 2);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], &far_target) << "creation order, not distance";
    EXPECT_EQ(found[1], &near_target);

    // The next result is shorter than this one, so clearing and refilling the same vector needs no
    // new storage.
    const std::size_t room = found.capacity();
    EXPECT_EQ(sight::targets_in_sphere({}, 10, layer_bit(9), found), 1) << "the list is cleared first";
    EXPECT_EQ(found.capacity(), room) << "its storage is reused";
    EXPECT_EQ(sight::targets_in_sphere({}, 10, engine::no_layers, found), 0);
}

TEST_F(sight_queries, the_view_cone_is_open_strictly_below_half_its_angle) {
    // Unit vector turned from +z, the forward used below, towards +x: 0 gives {0, 0, 1}.
    const auto at = [](float degrees) {
        const float r = degrees * 3.14159265358979f / 180.0f;
        return vec3{std::sin(r), 0, std::cos(r)};
    };
    struct row {
        float off;   // degrees from forward
        float angle; // full opening
        bool seen;
    };
    // Half the opening is the limit: for 120, 59 lies inside while 60 is already out; an opening
    // of 0 shows nothing at 10.
    const row rows[] = {{0, 120, true},  {59, 120, true},  {60, 120, false}, {61, 120, false},
                        {89, 180, true}, {90, 180, false}, {10, 0, false},   {170, 360, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.off << " off a cone of " << r.angle);
        EXPECT_EQ(sight::within_view_angle({0, 0, 1}, at(r.off), r.angle), r.seen);
    }
    // A zero offset has no direction to measure, yet counts as seen even in a cone of 1 degree.
    EXPECT_TRUE(sight::within_view_angle({0, 0, 1}, {}, 1)) << "a target where the eye stands";
}

TEST_F(sight_queries, only_what_stands_between_eye_and_point_blocks_the_line) {
    ground();
    // Fills z 4.75 to 5.25 and y 0 to 2: a line ending at z 4 stops 0.75 short, one at y 3 passes
    // 1 above.
    box("wall", {0, 1, 5}, {4, 2, 0.5f}, 3);
    const int walls = layer_bit(3);
    EXPECT_FALSE(sight::line_of_sight({0, 1, 0}, {0, 1, 10}, walls)) << "behind the wall";
    EXPECT_TRUE(sight::line_of_sight({0, 1, 0}, {0, 1, 4}, walls)) << "in front of it: the wall lies beyond";
    EXPECT_TRUE(sight::line_of_sight({0, 1, 0}, {0, 1, 10}, layer_bit(4))) << "the wall is not an obstacle layer";
    EXPECT_TRUE(sight::line_of_sight({0, 3, 0}, {0, 3, 10}, walls)) << "over its top";
    EXPECT_TRUE(sight::line_of_sight({0, 1, 0}, {0, 1, 0}, walls)) << "a point at the eye";
}

TEST(sight_queries_without_physics, see_nothing_and_every_line_is_clear) {
    engine::world w;
    // Starts with one entry, so the call must empty the list even when there is nothing to search.
    std::vector<engine::collider*> found{nullptr};
    EXPECT_EQ(sight::targets_in_sphere({}, 10, -1, found), 0);
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(sight::line_of_sight({}, {0, 0, 5}, -1));
}

} // namespace
} // namespace physics_test
