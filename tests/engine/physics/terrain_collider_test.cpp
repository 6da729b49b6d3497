/*
 * Compares what physics queries, character controllers and rigid bodies find on a terrain collider
 * with heights known beforehand. The hill fixture samples a formula into terrain data and hands
 * the same data object to the collider, and the tests then put the x and z they found back into
 * that formula to get the expected height. Tolerances of a few centimetres cover the gap between
 * the smooth formula and the flat triangles between samples. Tests that resize the data call
 * data_changed() before they query again. The second fixture is a single twisted cell, where using
 * the wrong triangle shifts the ground by a metre.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/terrain_collider.h"
#include "engine/terrain/terrain.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::ray_hit;

// A 100 x 100 m terrain, 20 m high at most, with a round hill 10 m high whose top is at the world origin; the
// terrain's corner is at (-50, 0, -50). The hill's flanks are no steeper than 32 degrees.
class hill_terrain : public physics_fixture {
public:
    // 101 samples bound 100 cells of one metre, so index 50 lies exactly on the world origin and
    // the top of the hill is itself a sample.
    static constexpr int samples = 101; // one metre apart
    static constexpr float spread = 10; // metres

    // The slope is steepest at a distance of spread: 10 / 10 * exp(-0.5) = 0.61, or about 31
    // degrees. At the terrain's edge the height is under a tenth of a millimetre.
    static float hill(float x, float z) { return 10.0f * std::exp(-(x * x + z * z) / (2 * spread * spread)); }

    hill_terrain() {
        data = std::make_shared<engine::terrain_data>("hill");
        data->set_size({100, 20, 100});
        std::vector<float> shares;
        // Rows run along z and x changes fastest. Each value is a share of the data's height, so
        // the top is stored as 10 / 20 = 0.5; the divisor must match the y passed to set_size.
        for (int j = 0; j < samples; ++j)
            for (int i = 0; i < samples; ++i)
                shares.push_back(hill(static_cast<float>(i) - 50, static_cast<float>(j) - 50) / 20.0f);
        data->set_heights(samples, shares);
        scene_object& o = object_at("Terrain", {-50, 0, -50});
        o.add_component<engine::terrain>(data);
        field = &o.add_component<engine::terrain_collider>(data);
    }

    std::shared_ptr<engine::terrain_data> data;
    engine::terrain_collider* field = nullptr;
};

TEST_F(hill_terrain, rays_meet_the_surface_and_never_start_inside_it) {
    ray_hit hit;
    ASSERT_TRUE(pw.ray_cast({0, 50, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, field);
    EXPECT_NEAR(hit.point.y, 10.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 0.01f);
    // The formula gives about 5.47 m here, between samples, and a normal whose x is near 0.49.
    ASSERT_TRUE(pw.ray_cast({10.5f, 50, 3.25f}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, hill(10.5f, 3.25f), 0.05f);
    EXPECT_GT(hit.normal.x, 0.2f) << "the +x flank faces +x";
    // The direction has unit length, so the distance is simply the drop from y = 50.
    EXPECT_NEAR(hit.distance, 50.0f - hit.point.y, 1e-3f);
    // Sideways into the flank, from outside the hill.
    ASSERT_TRUE(pw.ray_cast({-40, 2, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
    // The formula reaches 2 m at x = -17.9, which is where a level ray at that height has to stop.
    EXPECT_NEAR(hill(hit.point.x, 0), 2.0f, 0.05f);
    EXPECT_FALSE(pw.ray_cast({0, 5, 0}, {0, 1, 0}, hit)) << "starting under the surface";
    EXPECT_FALSE(pw.ray_cast({70, 50, 0}, {0, -1, 0}, hit)) << "beside the terrain";
    // Slanted rays walk many cells and still find the nearest triangle.
    ASSERT_TRUE(pw.ray_cast({-45, 30, -45}, vec3{1, -0.6f, 1}, hit));
    // The ray comes down near (-6.3, 6.8, -6.3), after crossing almost 39 cells along the
    // diagonal. The direction is not normalised, so the distance is not checked here.
    EXPECT_NEAR(hit.point.y, hill(hit.point.x, hit.point.z), 0.05f);
}

TEST_F(hill_terrain, sphere_and_capsule_casts_touch_the_surface_where_overlap_begins) {
    struct cast_case {
        const char* name;
        vec3 a, b; // equal for a sphere
        float radius;
        vec3 direction;
    };
    // Directions must have unit length, because the test moves the shapes by direction * distance;
    // the slanting one is normalised for that reason.
    const cast_case cases[] = {
        {"sphere down on the top", {0, 30, 0}, {0, 30, 0}, 1.0f, {0, -1, 0}},
        {"sphere down on a flank", {7, 30, 4}, {7, 30, 4}, 0.5f, {0, -1, 0}},
        {"upright capsule down a flank", {12, 30, -3}, {12, 31.5f, -3}, 0.5f, {0, -1, 0}},
        {"lying capsule into the hill", {-30, 3, 0}, {-30, 3, 2}, 0.4f, {1, 0, 0}},
        {"capsule slanting down", {-20, 25, -20}, {-19, 26, -20}, 0.3f, vec3{1, -1, 1}.normalized()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ray_hit hit;
        // Spheres go through the world's sphere_cast and capsules through the free function, so
        // both ways in are covered.
        const bool sphere = c.a == c.b;
        ASSERT_TRUE(sphere ? pw.sphere_cast(c.a, c.radius, c.direction, hit)
                           : engine::physics::capsule_cast(c.a, c.b, c.radius, c.direction, hit));
        EXPECT_EQ(hit.collider, field);
        EXPECT_NEAR(hit.point.y, hill(hit.point.x, hit.point.z), 0.05f) << "on the surface";
        // Tests the shape itself, moved d metres along its path. With a equal to b the capsule is
        // a sphere, so one check serves both kinds.
        const auto overlaps = [&](float d) {
            return pw.check_capsule(c.a + c.direction * d, c.b + c.direction * d, c.radius);
        };
        // These two lines pin the reported distance to within a centimetre on either side of first
        // contact.
        EXPECT_FALSE(overlaps(hit.distance - 0.01f));
        EXPECT_TRUE(overlaps(hit.distance + 0.01f));
        EXPECT_FALSE(pw.capsule_cast(c.a + c.direction * (hit.distance + 0.05f),
                                     c.b + c.direction * (hit.distance + 0.05f), c.radius, c.direction))
            << "starting in the surface";
    }
    // The sphere spans y from 9.9 to 10.9 and so cuts the top at 10. Several triangles meet at
    // that sample, yet the collider must be listed once.
    const auto found = engine::physics::overlap_sphere({0, 10.4f, 0}, 0.5f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], field);
    // This small sphere is 7 m below the surface and touches no triangle, so it is found only if
    // the ground counts as solid.
    EXPECT_TRUE(pw.check_sphere({0, 3, 0}, 0.1f)) << "under the surface is inside";
    EXPECT_FALSE(pw.check_sphere({0, 10.6f, 0}, 0.5f));
}

TEST_F(hill_terrain, a_controller_walks_over_the_hill_on_its_surface) {
    auto& o = object_at("player", {-30, 1, 0.3f});
    auto& cc = o.add_component<engine::character_controller>();
    // Lifts the capsule so that the object's own position lies at ground level while it stands,
    // which lets p.y be compared with hill() directly.
    cc.set_centre({0, 1.0f + cc.skin_width(), 0});
    float fall = 0, highest = 0;
    int grounded = 0, frames = 0;
    // The frame limit ends the loop if the controller gets stuck; the check on x afterwards then
    // fails.
    for (; frames < 1000 && o.transform().position().x < 30; ++frames) {
        w.step(frame);
        // On the ground a steady 5 m/s downwards keeps contact: at 4 m/s forward the steepest
        // descent is about 4 * 0.61 = 2.4 m/s. In the air the speed builds up with gravity.
        // is_grounded() still tells of the previous move here.
        fall = cc.is_grounded() ? -5.0f : fall - 9.81f * frame;
        cc.move(vec3{4, fall, 0} * frame);
        const vec3 p = o.transform().position();
        highest = std::max(highest, p.y);
        if (cc.is_grounded()) {
            ++grounded;
            EXPECT_NEAR(p.y, hill(p.x, p.z), 0.2f) << "stands on the surface at x " << p.x;
        }
    }
    EXPECT_GE(o.transform().position().x, 30.0f) << "crossed in " << frames << " frames";
    // Ground above 9.8 m lies within about 2 m of the top, so a controller that slid round the
    // hill would not pass.
    EXPECT_GT(highest, 9.8f) << "over the top";
    EXPECT_GT(grounded, frames * 9 / 10);
}

TEST_F(hill_terrain, a_controller_placed_inside_the_hill_climbs_out_onto_it) {
    auto& o = object_at("player", {5, 2, 5}); // the surface is 7.8 m high there
    auto& cc = o.add_component<engine::character_controller>();
    cc.set_centre({0, 1.0f + cc.skin_width(), 0});
    for (int i = 0; i < 10; ++i) {
        w.step(frame);
        // Each move points down, so the climb of almost 6 m has to come from the controller
        // pushing itself out of the ground.
        cc.move({0, -0.1f, 0});
    }
    const vec3 p = o.transform().position();
    // Measured wherever it ended up, since being pushed out may also shift it sideways.
    EXPECT_NEAR(p.y, hill(p.x, p.z), 0.3f);
    EXPECT_TRUE(cc.is_grounded());
}

TEST_F(hill_terrain, bodies_land_and_rest_on_it_and_roll_down_its_flanks) {
    // At x = -35 the hill is only about 2 cm high, so the crate and the log land on nearly level
    // ground. The ball starts over a flank with a slope of about 0.5.
    auto& crate = box("crate", {-35, 3, 5}, {1, 1, 1});
    body_on(crate, 10);
    auto& ball = sphere("ball", {6, 12, 0}, 0.5f);
    body_on(ball);
    auto& log = capsule("log", {-35, 3, -5}, 0.3f, 2.0f, engine::capsule_axis::x);
    body_on(log, 5);
    run(4.0);
    const vec3 c = crate.transform().position();
    EXPECT_NEAR(c.y - 0.5f, hill(c.x, c.z), 0.05f) << "rests on the ground";
    EXPECT_LT(crate.attached_rigid_body()->velocity().length(), 0.1f);
    const vec3 l = log.transform().position();
    EXPECT_NEAR(l.y - 0.3f, hill(l.x, l.z), 0.08f);
    EXPECT_GT(ball.transform().position().x, 15.0f) << "rolled down the flank";
    // The terrain has no height below 0, so a centre under -0.1 can only mean that the ball fell
    // through.
    EXPECT_GT(ball.transform().position().y, -0.1f) << "never through the surface";
}

TEST_F(hill_terrain, the_collider_follows_its_datas_size) {
    // Heights are stored as shares, so doubling the height from 20 to 40 lifts the top from 10 to
    // 20 m without new samples.
    data->set_size({100, 40, 100});
    field->data_changed();
    ray_hit hit;
    w.step(frame);
    ASSERT_TRUE(pw.ray_cast({0, 50, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 20.0f, 1e-3f) << "twice as high";
    field->set_data(nullptr);
    // No step is run after the data is taken away: the collider must vanish from queries at once.
    EXPECT_FALSE(pw.ray_cast({0, 50, 0}, {0, -1, 0}, hit));
}

TEST_F(hill_terrain, data_of_no_width_or_depth_touches_nothing) {
    // Along the corner's edges, where a field of that size would lie.
    for (const vec3 size : {vec3{0, 40, 100}, vec3{100, 40, 0}}) {
        data->set_size(size);
        field->data_changed();
        // Picks the middle of the edge that remains: (-50, 0, 0) for no width, (0, 0, -50) for no
        // depth.
        const vec3 on_edge{size.x > 0 ? 0.0f : -50.0f, 0, size.z > 0 ? 0.0f : -50.0f};
        ray_hit hit;
        EXPECT_FALSE(pw.ray_cast(on_edge + vec3{0, 50, 0}, {0, -1, 0}, hit)) << size.x;
        EXPECT_FALSE(pw.check_sphere(on_edge + vec3{0, -1, 0}, 1.0f)) << size.x;
    }
    // A usable size must bring the collider back, so the empty state is not final.
    data->set_size({100, 40, 100});
    field->data_changed();
    EXPECT_TRUE(pw.check_sphere({0, 0, 0}, 1.0f)) << "under the surface again";
}

} // namespace
} // namespace physics_test

namespace physics_test {
namespace {

// One 10 x 10 m cell whose far-left corner alone stands 2 m up: the cell is twisted, so its two triangles (split
// along the near-left to far-right diagonal) slope differently. Over (2.5, 7.5) in the far-left triangle the ground
// is 1 m up; the near-right triangle's slope would put it at 0 there.
class twisted_cell : public physics_fixture {
public:
    twisted_cell() {
        data = std::make_shared<engine::terrain_data>("twisted");
        data->set_size({10, 10, 10});
        // 0.2 of the 10 m height gives the 2 m corner. In the far-left triangle the ground is 0.2
        // * (z - x), which is 1 at (2.5, 7.5).
        data->set_heights(2, {0, 0, 0.2f, 0}); // near-left, near-right, far-left, far-right
        object_at("Terrain", {0, 0, 0}).add_component<engine::terrain_collider>(data);
        w.step(frame);
    }
    std::shared_ptr<engine::terrain_data> data;
};

TEST_F(twisted_cell, each_triangle_of_a_cell_has_its_own_slope_for_rays_and_overlaps) {
    ray_hit hit;
    ASSERT_TRUE(pw.ray_cast({2.5f, 10, 7.5f}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    ASSERT_TRUE(pw.ray_cast({7.5f, 10, 2.5f}, {0, -1, 0}, hit));
    // The far-left triangle's plane, carried on to this point, would give -1.
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f) << "the near-right triangle lies flat";
    struct row {
        float y; // centre of a 5 cm sphere over (2.5, 7.5)
        bool overlaps;
    };
    // At 0.3 the sphere is under the far-left triangle but above the near-right one's plane at 0,
    // so testing against the wrong triangle would miss it.
    for (const row r : {row{0.9f, true}, row{1.1f, false}, row{0.3f, true}})
        EXPECT_EQ(pw.check_sphere({2.5f, r.y, 7.5f}, 0.05f), r.overlaps) << r.y;
}

} // namespace
} // namespace physics_test
