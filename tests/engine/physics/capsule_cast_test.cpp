#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <utility>

#include "engine/physics/detail/capsule_cast.h"
#include "engine/physics/physics_queries.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::ray_hit;

class capsule_casts : public physics_fixture {
public:
    // A capsule lying along x, 2 m between its end spheres' centres, radius 0.5, centred on `at`.
    static constexpr float r = 0.5f;
    // With the radius added the capsule is 3 m long: for `at` = {} the centres are x = -1 and 1,
    // the tips x = -1.5 and 1.5.
    static vec3 a(vec3 at) { return at - vec3{1, 0, 0}; }
    static vec3 b(vec3 at) { return at + vec3{1, 0, 0}; }
};

TEST_F(capsule_casts, a_cast_starting_inside_a_collider_skips_it) {
    const shape_case cases[] = {
        {"box",
         [](physics_fixture& f) -> engine::collider& {
             return f.box("around", {}, {4, 2, 2});
         }},
        {"box barely touched by one end",
         [](physics_fixture& f) -> engine::collider& {
             // Spans x = 1.2 to 1.4: beyond the end sphere's centre at x = 1 but within its reach
             // to 1.5, so the overlap is with the round end alone.
             return f.box("around", {1.3f, 0, 0}, {0.2f, 0.2f, 0.2f});
         }},
        {"sphere", [](physics_fixture& f) -> engine::collider& { return f.sphere("around", {}, 1.5f); }},
        {"capsule", [](physics_fixture& f) -> engine::collider& { return f.capsule("around", {}, 0.3f, 3.0f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::collider& around = c.make(*this);
        auto& wall = box("wall", {0, 0, 5}, {6, 2, 1});
        ray_hit hit;
        ASSERT_TRUE(pw.capsule_cast(a({}), b({}), r, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider, &wall);
        // The wall's near face is at z = 5 - 0.5 = 4.5 and the capsule's surface leads its axis by
        // r, so it travels 4 m.
        EXPECT_NEAR(hit.distance, 4.5f - r, 1e-4f);
        EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
        // The list leaves out the surrounding collider too; only the wall remains.
        EXPECT_EQ(pw.capsule_cast_all(a({}), b({}), r, {0, 0, 1}).size(), 1u);
        // From outside, the same collider is hit.
        ASSERT_TRUE(pw.capsule_cast(a({0, 0, -10}), b({0, 0, -10}), r, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider, &around);
        // The overlap check does report the collider that the cast from the same place skips.
        EXPECT_TRUE(pw.check_capsule(a({}), b({}), r));
        // The cases share one world. Left in place, this wall would stand where the next case puts
        // its own.
        w.destroy(around.object());
        w.destroy(wall.object());
        w.step(frame);
    }
}

// The capsule falls from 5 m onto shapes under its middle; the first touch by face, end, edge or crossing.
TEST_F(capsule_casts, distances_to_each_kind_of_shape) {
    const float diagonal = std::sqrt(0.5f); // half a unit box's diagonal
    struct target_case {
        const char* name;
        std::function<engine::collider&(physics_fixture&)> make;
        float distance;
        vec3 point;
        bool along = false; // touches along a line: the point's x may be anywhere on it
    };
    const target_case cases[] = {
        {"box face",
         [](physics_fixture& f) -> engine::collider& {
             // The top is at y = 0 and parallel to the capsule, so the touch is a whole line and
             // its x is not fixed.
             return f.box("t", {0, -0.5f, 0}, {10, 1, 10});
         },
         5.0f - r,
         {0, 0, 0},
         true},
        {"sphere",
         [](physics_fixture& f) -> engine::collider& {
             return f.sphere("t", {0.5f, 0, 0}, 1.0f);
         },
         5.0f - r - 1.0f,
         {0.5f, 1, 0}},
        {"box edge along the capsule",
         [](physics_fixture& f) -> engine::collider& {
             // Turned 45 degrees about x, the box has an edge on top running along x, 0.707 above
             // its centre: 5 - 0.5 - 0.707 = 3.793 m to fall.
             auto& c = f.box("t", {}, {1, 1, 1});
             c.transform().set_rotation(quat::euler(45, 0, 0));
             return c;
         },
         5.0f - r - diagonal,
         {0, diagonal, 0},
         true},
        {"box edge across the capsule",
         [](physics_fixture& f) -> engine::collider& {
             // Turned about z instead, the top edge runs along z and crosses the capsule at one
             // point, x = 0.25.
             auto& c = f.box("t", {0.25f, 0, 0}, {1, 1, 1});
             c.transform().set_rotation(quat::euler(0, 0, 45));
             return c;
         },
         5.0f - r - diagonal,
         {0.25f, diagonal, 0}},
        {"capsule across",
         [](physics_fixture& f) -> engine::collider& {
             return f.capsule("t", {0.3f, 0, 0}, 0.25f, 4.0f, engine::capsule_axis::z);
         },
         5.0f - r - 0.25f,
         {0.3f, 0.25f, 0}},
        {"end over a box edge",
         [](physics_fixture& f) -> engine::collider& {
             // The box starts at x = 1.3, 0.3 beyond the end sphere's centre at x = 1. The sphere
             // meets the edge when its centre is sqrt(0.5^2 - 0.3^2) = 0.4 above it, so the fall
             // is 4.6 m, not the 4.5 m of a flat touch.
             return f.box("t", {1.3f + 0.5f, -0.5f, 0}, {1, 1, 1});
         },
         5.0f - 0.4f,
         {1.3f, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::collider& target = c.make(*this);
        ray_hit hit;
        ASSERT_TRUE(engine::physics::capsule_cast(a({0, 5, 0}), b({0, 5, 0}), r, {0, -1, 0}, hit));
        EXPECT_EQ(hit.collider, &target);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        if (!c.along) {
            EXPECT_NEAR(hit.point.x, c.point.x, 2e-3f);
        }
        EXPECT_NEAR(hit.point.y, c.point.y, 2e-3f);
        EXPECT_NEAR(hit.point.z, c.point.z, 2e-3f);
        EXPECT_GT(hit.normal.y, 0.0f);
        EXPECT_NEAR(hit.normal.length(), 1.0f, 1e-4f);
        // Just short of the touch it is clear; just past it, it overlaps.
        const vec3 short_of{0, 5 - hit.distance + 2e-3f, 0}, past{0, 5 - hit.distance - 2e-3f, 0};
        // Both places are derived from the reported distance, 2 mm to either side, which ties the
        // cast to the overlap check.
        EXPECT_FALSE(pw.check_capsule(a(short_of), b(short_of), r));
        EXPECT_TRUE(pw.check_capsule(a(past), b(past), r));
        w.destroy(target.object());
        w.step(frame);
    }
}

// A capsule whose ends coincide is the sphere: the same hit, bit for bit, and the same overlaps either side of the
// touch, against each kind of shape, turned or not.
TEST_F(capsule_casts, a_capsule_with_equal_ends_answers_as_the_sphere) {
    const shape_case cases[] = {
        {"turned box",
         [](physics_fixture& f) -> engine::collider& {
             auto& c = f.box("t", {0.3f, 0, 0.2f}, {1, 2, 1});
             c.transform().set_rotation(quat::euler(30, 20, 10));
             return c;
         }},
        {"sphere",
         [](physics_fixture& f) -> engine::collider& {
             return f.sphere("t", {0.4f, 0, 0}, 1.0f);
         }},
        {"lying capsule",
         [](physics_fixture& f) -> engine::collider& {
             return f.capsule("t", {0.2f, 0, 0.3f}, 0.4f, 3.0f, engine::capsule_axis::x);
         }},
    };
    const vec3 from{0, 6, 0}, down{0.05f, -1, 0.02f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::collider& target = c.make(*this);
        ray_hit as_sphere, as_capsule;
        ASSERT_TRUE(pw.sphere_cast(from, r, down, as_sphere));
        ASSERT_TRUE(pw.capsule_cast(from, from, r, down, as_capsule));
        EXPECT_EQ(as_capsule.collider, &target);
        EXPECT_EQ(as_capsule.distance, as_sphere.distance);
        EXPECT_EQ(as_capsule.point.x, as_sphere.point.x);
        EXPECT_EQ(as_capsule.point.y, as_sphere.point.y);
        EXPECT_EQ(as_capsule.point.z, as_sphere.point.z);
        EXPECT_EQ(as_capsule.normal.y, as_sphere.normal.y);
        const vec3 unit = down.normalized();
        for (const float along : {as_sphere.distance - 2e-3f, as_sphere.distance + 2e-3f}) {
            const vec3 at = from + unit * along;
            const bool overlaps = along > as_sphere.distance;
            EXPECT_EQ(pw.check_capsule(at, at, r), overlaps) << along;
            EXPECT_EQ(pw.check_sphere(at, r), overlaps) << along;
            EXPECT_EQ(pw.overlap_capsule(at, at, r).size(), overlaps ? 1u : 0u) << along;
        }
        w.destroy(target.object());
        w.step(frame);
    }
}

TEST_F(capsule_casts, all_hits_nearest_first_and_overlaps_in_creation_order) {
    auto& far = box("far", {0, 0, 9});
    auto& near = sphere("near", {0.8f, 0, 3});
    auto& trigger = box("trigger", {-0.9f, 0, 6});
    trigger.set_trigger(true);
    const auto hits = engine::physics::capsule_cast_all(a({}), b({}), r, {0, 0, 1}, 20.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &near);
    EXPECT_EQ(hits[1].collider, &trigger);
    EXPECT_EQ(hits[2].collider, &far);
    ray_hit hit;
    EXPECT_FALSE(pw.capsule_cast(a({}), b({}), r, {0, 0, 1}, hit, 1.5f)) << "beyond the distance";
    EXPECT_EQ(pw.capsule_cast_all(a({}), b({}), r, {0, 0, 1}, 20.0f,
                                  {.layer_mask = engine::all_layers, .triggers = engine::trigger_interaction::ignore})
                  .size(),
              2u);
    const auto found = engine::physics::overlap_capsule({0, 0, 2}, {0, 0, 10}, 0.6f);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], &far);
    EXPECT_EQ(found[1], &near);
    EXPECT_EQ(found[2], &trigger);
    EXPECT_FALSE(pw.capsule_cast({0, 0, 0}, {1, 0, 0}, -1.0f, {0, 0, 1})) << "bad radius finds nothing";
    EXPECT_FALSE(pw.capsule_cast({0, 0, 0}, {1, 0, 0}, r, {0, 0, 0})) << "no direction finds nothing";
}

// The capsule cast's own sphere cast against boxes (one feature region) answers as the general one (every face, edge
// and corner) does, over many random casts at turned boxes.
TEST(box_regions, the_region_sphere_cast_agrees_with_the_general_one) {
    // The seed is fixed, so a cast number in a failure message can be found again on the same
    // build.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> coord(-3, 3), extent(0.1f, 1.5f), angle(0, 360), rad(0.05f, 0.8f);
    int hits = 0;
    for (int i = 0; i < 4000; ++i) {
        engine::world_shape box;
        box.kind = engine::shape_kind::box;
        box.centre = {coord(rng) * 0.3f, coord(rng) * 0.3f, coord(rng) * 0.3f};
        // Every fourth box is left unturned, to cover the axis-aligned case as well.
        box.rotation = i % 4 == 0 ? quat{} : quat::euler(angle(rng), angle(rng), angle(rng));
        box.half_extents = {extent(rng), extent(rng), extent(rng)};
        const vec3 origin{coord(rng), coord(rng), coord(rng)};
        // Aimed near the box most of the time, anywhere otherwise.
        const vec3 aim = i % 3 == 0 ? vec3{coord(rng), coord(rng), coord(rng)}
                                    : box.centre + vec3{coord(rng), coord(rng), coord(rng)} * 0.4f;
        const vec3 dir = (aim - origin).normalized();
        if (dir.sqr_length() == 0) continue;
        const float radius = rad(rng);
        engine::cast_result general, region;
        const bool g = engine::sphere_cast_shape(box, origin, radius, dir, 8.0f, general);
        const bool r = engine::sphere_cast_box_region(box, origin, radius, dir, 8.0f, region);
        // Stops at the first disagreement: with one hit and one miss there are no two results to
        // compare.
        ASSERT_EQ(g, r) << "cast " << i;
        if (!g) continue;
        ++hits;
        EXPECT_NEAR(general.distance, region.distance, 1e-4f) << "cast " << i;
        EXPECT_LT((general.normal - region.normal).length(), 2e-3f) << "cast " << i;
        EXPECT_LT((general.point - region.point).length(), 2e-3f) << "cast " << i;
    }
    // Guards the comparison itself: if nearly all casts missed, the checks above would pass
    // without testing anything.
    EXPECT_GT(hits, 1000);
}

// A capsule cast that can reach no farther than a little past the first touch finds that touch bit for bit as the
// endless cast does, whatever feature of a turned box it is (face, edge or corner), near the origin and 2 km out;
// one that stops short of it finds nothing.
// A turned box (one in five square to the axes) and a segment about it, near the origin or (one in four) 2 km out.
struct box_and_segment {
    engine::world_shape box;
    vec3 a, b;
};
box_and_segment random_box_and_segment(std::mt19937& rng, int i) {
    std::uniform_real_distribution<float> coord(-3, 3), extent(0.1f, 1.5f), angle(0, 360);
    const vec3 offset = i % 4 == 0 ? vec3{2000, 10, -1500} : vec3{};
    box_and_segment c;
    c.box.kind = engine::shape_kind::box;
    c.box.centre = offset + vec3{coord(rng), coord(rng), coord(rng)} * 0.3f;
    c.box.rotation = i % 5 == 0 ? quat{} : quat::euler(angle(rng), angle(rng), angle(rng));
    c.box.half_extents = {extent(rng), extent(rng), extent(rng)};
    c.a = offset + vec3{coord(rng), coord(rng), coord(rng)};
    c.b = c.a + vec3{coord(rng), coord(rng), coord(rng)} * 0.3f;
    return c;
}

TEST(box_regions, a_cast_of_bounded_reach_finds_the_same_first_touch) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> coord(-3, 3), rad(0.05f, 0.8f);
    constexpr float endless = std::numeric_limits<float>::infinity();
    const auto same = [](vec3 p, vec3 q) { return p.x == q.x && p.y == q.y && p.z == q.z; };
    int hits = 0;
    for (int i = 0; i < 4000; ++i) {
        const auto [box, a, b] = random_box_and_segment(rng, i);
        const vec3 dir = (box.centre + vec3{coord(rng), coord(rng), coord(rng)} * 0.4f - (a + b) * 0.5f).normalized();
        if (dir.sqr_length() == 0) continue;
        const float radius = rad(rng);
        engine::cast_result far, near;
        if (!engine::capsule_cast_shape(box, a, b, radius, dir, endless, far)) continue;
        ++hits;
        ASSERT_TRUE(engine::capsule_cast_shape(box, a, b, radius, dir, far.distance + 1e-3f, near)) << "cast " << i;
        EXPECT_EQ(near.distance, far.distance) << "cast " << i;
        EXPECT_TRUE(same(near.point, far.point)) << "cast " << i;
        EXPECT_TRUE(same(near.normal, far.normal)) << "cast " << i;
        if (far.distance > 2e-3f) {
            EXPECT_FALSE(engine::capsule_cast_shape(box, a, b, radius, dir, far.distance - 1e-3f, near)) << "cast " << i;
        }
    }
    EXPECT_GT(hits, 1000);
}

// A capsule lying 1 cm deep in a box's top finds nothing of that box, not even the corner it moves towards; raised
// 1 cm above the top, it meets the top 1 cm down.
TEST(box_regions, a_cast_starting_a_centimetre_inside_a_box_reports_nothing_of_it) {
    engine::world_shape box;
    box.kind = engine::shape_kind::box;
    box.half_extents = {0.5f, 0.5f, 0.5f};
    constexpr float r = 0.5f;
    const auto across_top = [&](float lift) {
        return std::pair{vec3{0, 0.5f + r + lift, -1}, vec3{0, 0.5f + r + lift, 1}};
    };
    engine::cast_result hit;
    const auto [a, b] = across_top(-0.01f);
    EXPECT_FALSE(engine::capsule_cast_shape(box, a, b, r, {1, 0, 0}, 5, hit));
    EXPECT_FALSE(engine::capsule_cast_shape(box, a, b, r, {0, -1, 0}, 5, hit));
    EXPECT_TRUE(engine::capsule_overlaps_shape(box, a, b, r));
    const auto [c, d] = across_top(0.01f);
    ASSERT_TRUE(engine::capsule_cast_shape(box, c, d, r, {0, -1, 0}, 5, hit));
    EXPECT_NEAR(hit.distance, 0.01f, 1e-4f);
    EXPECT_FALSE(engine::capsule_overlaps_shape(box, c, d, r));
}

// Whether a capsule overlaps a turned box is what the distance to it says, for capsules clear of it, grazing it
// (within a millimetre either side) and inside it, near the origin and 2 km out.
TEST(box_regions, a_capsule_overlaps_a_box_exactly_when_its_distance_says_so) {
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> rad(0.05f, 0.8f), graze(-1e-3f, 1e-3f);
    int overlapping = 0, clear = 0;
    for (int i = 0; i < 6000; ++i) {
        const auto [box, a, b] = random_box_and_segment(rng, i);
        const float distance = engine::segment_distance(box, a, b);
        // A third of them just touching, by a radius within a millimetre of the distance.
        const float radius = i % 3 == 0 && distance > 2e-3f ? distance + graze(rng) : rad(rng);
        const bool expected = distance <= radius;
        EXPECT_EQ(engine::capsule_overlaps_shape(box, a, b, radius), expected) << "case " << i;
        (expected ? overlapping : clear) += 1;
    }
    EXPECT_GT(overlapping, 1000);
    EXPECT_GT(clear, 1000);
}

} // namespace
} // namespace physics_test
