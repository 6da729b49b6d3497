/*
 * Casts rays, lines and spheres and asks overlap and touch questions against small scenes whose
 * answers can be worked out by hand, then compares the broad phase with a brute-force pass over
 * 602 colliders. Tests on the fixture share its world `w` and physics world `pw`: they place named
 * shapes, ask, and compare the collider, distance, point and normal in `ray_hit`. A transform
 * written after a query is followed by `sync_transforms` or a step before the next question, while
 * size, enabled and active changes are asked about at once. The test without the fixture starts
 * from a bare world, so that it can see the free functions before any physics exists.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "engine/physics/detail/shape_queries.h"
#include "engine/physics/physics_queries.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::all_layers;
using engine::layer_bit;
using engine::ray_hit;
using engine::trigger_interaction;

class queries : public physics_fixture {};

TEST_F(queries, a_ray_starting_inside_a_collider_skips_it) {
    // Each row holds a function that builds the shape, not the shape itself, because every pass
    // needs a new collider in the running test's world.
    const shape_case cases[] = {
        {"box",
         [](physics_fixture& f) -> engine::collider& {
             return f.box("around", {}, {2, 2, 2});
         }},
        {"sphere", [](physics_fixture& f) -> engine::collider& { return f.sphere("around", {}, 1.5f); }},
        {"capsule", [](physics_fixture& f) -> engine::collider& { return f.capsule("around", {}, 0.5f, 2.0f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::collider& around = c.make(*this);
        // A depth of 1 puts the near face at 5 - 0.5 = 4.5, the distance and point expected below.
        auto& wall = box("wall", {0, 0, 5});
        ray_hit hit;
        ASSERT_TRUE(pw.ray_cast({0, 0, 0}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider, &wall);
        EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
        EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
        EXPECT_EQ(hit.transform, &wall.transform());
        // From outside, the same collider is hit.
        ASSERT_TRUE(pw.ray_cast({0, 0, -10}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider, &around);
        // Both colliders go before the next row builds its own; a leftover shape round the origin
        // could otherwise answer the ray from z = -10 in place of the new one.
        w.destroy(around.object());
        w.destroy(wall.object());
        w.step(frame);
    }
}

TEST_F(queries, nearest_hit_all_hits_and_line_casts) {
    // Made in the order 9, 3, 6, so a list returned in creation order would fail the nearest-first
    // checks below.
    auto& far = box("far", {0, 0, 9});
    auto& near = box("near", {0, 0, 3});
    auto& middle = box("middle", {0, 0, 6});
    ray_hit hit;
    // With a direction of length 2 the distance must still be in world units: 3 - 0.5 = 2.5, not
    // the 1.25 that counting in direction lengths would give.
    ASSERT_TRUE(pw.ray_cast({0, 0, 0}, {0, 0, 2}, hit)) << "the direction need not be unit length";
    EXPECT_EQ(hit.collider, &near);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);

    const auto all = pw.ray_cast_all({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, &near);
    EXPECT_EQ(all[1].collider, &middle);
    EXPECT_EQ(all[2].collider, &far);
    // The near faces lie at 2.5, 5.5 and 8.5, so a limit of 6 keeps two; the limit of 2.4 below
    // ends 0.1 before the first.
    EXPECT_EQ(pw.ray_cast_all({0, 0, 0}, {0, 0, 1}, 6.0f).size(), 2u) << "max distance cuts the list";
    EXPECT_FALSE(pw.ray_cast({0, 0, 0}, {0, 0, 1}, 2.4f));

    EXPECT_FALSE(pw.line_cast({0, 0, 0}, {0, 0, 2.4f}));
    // Running backwards from 10, the line meets the far box on its back face, 9 + 0.5 = 9.5, so
    // the normal points along +z.
    ASSERT_TRUE(pw.line_cast({0, 0, 10}, {0, 0, 0}, hit));
    EXPECT_EQ(hit.collider, &far) << "line casts start inside nothing here: 10 is beyond the far box";
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-4f);
}

TEST_F(queries, masks_pick_layers_and_layer_two_is_left_out_by_default) {
    // The three boxes stand one behind another on the ray, so the hit is the nearest one the mask
    // lets through, and a layer let in by mistake shows up as a nearer collider.
    auto& skipped = box("skipped", {0, 0, 2}, {1, 1, 1}, engine::ignore_queries_layer);
    auto& five = box("five", {0, 0, 4}, {1, 1, 1}, 5);
    auto& zero = box("zero", {0, 0, 6}, {1, 1, 1}, 0);
    struct mask_case {
        int mask;
        engine::collider* expected;
    };
    // In the fifth row layer 37 wraps to 37 & 31 = 5 and picks the same box as the row before it.
    const mask_case cases[] = {
        {all_layers, &skipped},
        {engine::default_query_layers, &five},
        {layer_bit(5), &five},
        {layer_bit(0), &zero},
        {layer_bit(32 + 5), &five}, // bit = layer & 31
        {~layer_bit(5) & ~layer_bit(2), &zero},
        {engine::no_layers, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        // A new hit for each row: after the miss with `no_layers` its collider must read null, not
        // the previous row's answer.
        ray_hit hit;
        EXPECT_EQ(pw.ray_cast({0, 0, 0}, {0, 0, 1}, hit, engine::physics_world::unlimited, {.layer_mask = c.mask}),
                  c.expected != nullptr);
        EXPECT_EQ(hit.collider, c.expected);
    }
}

// Half the width added to the centre gives 3e38 + 0.5e38 = 3.5e38, above the largest float of
// about 3.4e38, so the upper x bound becomes infinite.
TEST_F(queries, a_collider_whose_bounds_overflow_is_never_reported) {
    // Far out along x, its far side past the largest float: no finite bounds, so no query sees it.
    auto& beyond = box("beyond", {3e38f, 0, 0}, {1e38f, 1, 1});
    auto& near = box("near", {5, 0, 0}, {1, 1, 1});
    ray_hit hit;
    ASSERT_TRUE(pw.ray_cast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_EQ(pw.ray_cast_all({0, 0, 0}, {1, 0, 0}).size(), 1u);
    EXPECT_FALSE(pw.check_sphere({3e38f, 0, 0}, 1.0f));
    // Moved back in reach, the same collider counts again.
    beyond.transform().set_position({10, 0, 0});
    // The size has to shrink as well as the position change: a box 1e38 wide centred at x = 10
    // would still contain the ray's start and be skipped for that reason.
    beyond.set_size({1, 1, 1});
    pw.sync_transforms();
    EXPECT_EQ(pw.ray_cast_all({0, 0, 0}, {1, 0, 0}).size(), 2u);
}

TEST_F(queries, the_default_filter_leaves_layer_two_out_and_asks_the_settings_about_triggers) {
    auto& skipped = box("skipped", {0, 0, 2}, {1, 1, 1}, engine::ignore_queries_layer);
    auto& trigger = box("trigger", {0, 0, 4});
    trigger.set_trigger(true);
    auto& solid = box("solid", {0, 0, 6});
    for (const bool global : {true, false}) {
        SCOPED_TRACE(global);
        pw.settings().queries_hit_triggers = global;
        // The trigger stands in front of the solid box, so the collider hit tells whether triggers
        // counted; the layer two box, nearer than both, would show if the default mask let it in.
        engine::collider* expected = global ? &trigger : static_cast<engine::collider*>(&solid);
        ray_hit hit;
        ASSERT_TRUE(pw.ray_cast({0, 0, 0}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider, expected);
        // No world is passed here, yet the answer must follow the setting just changed through
        // `pw`.
        ASSERT_TRUE(engine::physics::ray_cast({0, 0, 0}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider, expected) << "the free functions take the same defaults";
        // Naming only the layers keeps the triggers' default; naming only the triggers keeps the layers'.
        ASSERT_TRUE(pw.ray_cast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, {.layer_mask = all_layers}));
        EXPECT_EQ(hit.collider, &skipped);
        // Asking for triggers outright must win over a global setting of false, while layer two
        // stays out although its box is nearer.
        ASSERT_TRUE(pw.ray_cast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, {.triggers = trigger_interaction::collide}));
        EXPECT_EQ(hit.collider, &trigger);
        // The sphere spans z from 1.8 to 4.2 and so reaches both the layer two box, which ends at
        // 2.5, and the trigger, which starts at 3.5. Only the filter keeps the count at one or
        // zero.
        EXPECT_EQ(pw.overlap_sphere({0, 0, 3}, 1.2f).size(), global ? 1u : 0u) << "the trigger, never layer two";
    }
}

TEST_F(queries, trigger_interaction_decides_whether_triggers_count) {
    auto& trigger = box("trigger", {0, 0, 2});
    trigger.set_trigger(true);
    auto& solid = box("solid", {0, 0, 4});
    struct trigger_case {
        trigger_interaction mode;
        bool global;
        engine::collider* expected;
    };
    // The first two rows follow the global setting; the last two pair an explicit mode with the
    // setting that would give the opposite answer.
    const trigger_case cases[] = {
        {trigger_interaction::use_global, true, &trigger},
        {trigger_interaction::use_global, false, &solid},
        {trigger_interaction::collide, false, &trigger},
        {trigger_interaction::ignore, true, &solid},
    };
    for (const auto& c : cases) {
        pw.settings().queries_hit_triggers = c.global;
        ray_hit hit;
        ASSERT_TRUE(pw.ray_cast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, {.layer_mask = all_layers, .triggers = c.mode}));
        EXPECT_EQ(hit.collider, c.expected);
        // This sphere lies wholly inside the trigger and ends at 2.2, short of the solid box at
        // 3.5, so the count depends on the trigger alone.
        EXPECT_EQ(pw.overlap_sphere({0, 0, 2}, 0.2f, {.layer_mask = all_layers, .triggers = c.mode}).size(),
                  c.expected == &trigger ? 1u : 0u);
    }
}

TEST_F(queries, boxes_follow_rotation_and_scale) {
    auto& turned = box("turned", {0, 0, 5});
    // Turned by 45 degrees, the unit box reaches half its diagonal towards the ray, sqrt(0.5) or
    // about 0.707, so the hit comes at about 4.293 instead of 4.5.
    turned.transform().set_rotation(quat::euler(0, 45, 0));
    ray_hit hit;
    ASSERT_TRUE(pw.ray_cast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(0.5f), 1e-4f) << "a corner points at the ray";
    EXPECT_NEAR(hit.normal.length(), 1.0f, 1e-4f);
    // The ray meets the edge between two faces and either face's normal is a fair answer, so the
    // sign of x is left open.
    EXPECT_NEAR(std::fabs(hit.normal.x), std::sqrt(0.5f), 1e-4f);

    turned.transform().set_rotation(quat::identity());
    // The scale multiplies the unit size: half the depth becomes 1, giving faces at z = 4 and 6,
    // and half the width becomes 1.5.
    turned.transform().set_local_scale({3, 3, 2});
    pw.sync_transforms();
    ASSERT_TRUE(pw.ray_cast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    const engine::bounds b = turned.bounds();
    EXPECT_NEAR(b.extents.x, 1.5f, 1e-4f);
    EXPECT_NEAR(b.max().z, 6.0f, 1e-4f);
}

TEST_F(queries, sphere_casts_touch_first_and_skip_what_the_start_sphere_overlaps) {
    sphere("own", {0, 0, 0}, 0.3f);
    auto& wall = box("wall", {0, 0, 5});
    ray_hit hit;
    ASSERT_TRUE(pw.sphere_cast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &wall);
    // The distance is how far the sphere's centre travels, 5 - 0.5 - 0.5 = 4, while the hit point
    // lies on the box's face at 4.5.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

    // Past the face: the rounded edge is met later than the face would be.
    ASSERT_TRUE(pw.sphere_cast({0.7f, 0, 0}, 0.5f, {0, 0, 1}, hit));
    // The centre passes 0.7 - 0.5 = 0.2 outside the box's edge, so at contact it is sqrt(0.25 -
    // 0.04), about 0.458, short of the face plane: a distance of about 4.042 rather than 4.
    EXPECT_NEAR(hit.distance, 4.5f - std::sqrt(0.25f - 0.04f), 1e-3f);
    EXPECT_NEAR(hit.point.x, 0.5f, 1e-3f);
    // At x = 1.1 the gap to the box's side is 0.6, more than the radius of 0.5.
    EXPECT_FALSE(pw.sphere_cast({1.1f, 0, 0}, 0.5f, {0, 0, 1})) << "wide enough to pass";
    EXPECT_FALSE(pw.sphere_cast({0, 0, 0}, 0.5f, {0, 0, 1}, 3.9f));
    // The sphere's rear point is at 6 - 0.5 = 5.5, exactly on the box's back face, so this holds
    // the boundary between touching and clear.
    EXPECT_FALSE(pw.sphere_cast({0, 0, 6}, 0.5f, {0, 0, 1})) << "touching the back face and heading away";

    auto& ball = sphere("ball", {0, 0, 8}, 1.0f);
    // The wall does not end the cast for the list. The ball is met at 8 - 1 - 0.5 = 6.5, and the
    // small sphere at the start is left out here too.
    const auto all = pw.sphere_cast_all({0, 0, 0}, 0.5f, {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, &wall);
    EXPECT_EQ(all[1].collider, &ball);
    EXPECT_NEAR(all[1].distance, 6.5f, 1e-4f);
}

TEST_F(queries, overlaps_come_in_creation_order) {
    // Creation order is c, a, b, which sorting by name would not give.
    auto& c = sphere("c", {0.5f, 0, 0}, 0.5f);
    auto& a = box("a", {-0.5f, 0, 0});
    auto& b = capsule("b", {0, 0.4f, 0}, 0.2f, 1.0f);
    sphere("far", {10, 0, 0});
    // Switching off and on again keeps the place: the order is creation order, not filing order.
    c.object().set_active(false);
    c.object().set_active(true);
    // Had switching c off and on filed it anew at the end, the list would read a, b, c.
    const auto found = pw.overlap_sphere({0, 0, 0}, 0.5f);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], &c);
    EXPECT_EQ(found[1], &a);
    EXPECT_EQ(found[2], &b);
    EXPECT_TRUE(pw.check_sphere({0, 0, 0}, 0.1f));
    EXPECT_FALSE(pw.check_sphere({5, 0, 0}, 1.0f));
    EXPECT_TRUE(pw.check_sphere({8.6f, 0, 0}, 1.0f)) << "touching within the radius counts";
    EXPECT_EQ(pw.overlap_sphere({0, 0, 0}, 0.5f, {.layer_mask = engine::no_layers}).size(), 0u);
}

TEST_F(queries, one_collider_asked_alone_answers_as_the_overlap_would_find_it) {
    // The post's near face is at x = 1.5, so from the origin a radius of 1.6 reaches it, 1.4 falls
    // short and 1.5 just touches.
    auto& post = box("post", {2, 0, 0}, {1, 1, 1}, 3);
    // A crowd inside the sphere changes nothing for the collider asked.
    for (int i = 0; i < 20; ++i) sphere("crowd", {0.05f * static_cast<float>(i), 0, 0}, 0.5f, 5);
    // The zone's near face is at z = 2.5; the rows' sphere at z = 2 with radius 0.6 reaches 2.6,
    // so only the trigger mode decides.
    auto& zone = box("zone", {0, 0, 3});
    zone.set_trigger(true);
    struct row {
        const char* what;
        engine::collider* c;
        vec3 centre;
        float radius;
        engine::query_filter filter;
        bool found;
    };
    const row rows[] = {
        {"within reach", &post, {0, 0, 0}, 1.6f, {}, true},
        {"just short", &post, {0, 0, 0}, 1.4f, {}, false},
        {"touching counts", &post, {0, 0, 0}, 1.5f, {}, true},
        {"its layer left out", &post, {0, 0, 0}, 1.6f, {.layer_mask = ~layer_bit(3)}, false},
        {"its layer only", &post, {0, 0, 0}, 1.6f, {.layer_mask = layer_bit(3)}, true},
        {"a trigger, triggers ignored", &zone, {0, 0, 2}, 0.6f, {.triggers = trigger_interaction::ignore}, false},
        {"a trigger, triggers asked", &zone, {0, 0, 2}, 0.6f, {.triggers = trigger_interaction::collide}, true},
        {"a bad radius", &post, {0, 0, 0}, -1.0f, {}, false},
    };
    for (const row& r : rows) {
        // Each row is asked both ways, by searching the overlap's list and by testing the one
        // collider, and both must match the expected answer, so the two paths cannot drift apart.
        const auto found = pw.overlap_sphere(r.centre, r.radius, r.filter);
        const bool listed = std::find(found.begin(), found.end(), r.c) != found.end();
        EXPECT_EQ(listed, r.found) << r.what;
        EXPECT_EQ(pw.check_sphere(*r.c, r.centre, r.radius, r.filter), r.found) << r.what;
    }
    post.set_enabled(false);
    EXPECT_FALSE(pw.check_sphere(post, {0, 0, 0}, 1.6f)) << "switched off";
    post.set_enabled(true);
    post.transform().set_position({0, 0, 0});
    // The step lets the new position be read before the next check; from the old place at x = 2 a
    // radius of 0.1 would not reach.
    w.step(frame);
    EXPECT_TRUE(pw.check_sphere(post, {0, 0, 0}, 0.1f)) << "where it was moved to";
    w.destroy(post);
    // Asked in the same frame as the destroy, with no step between, so the answer must come from
    // the collider's destroyed state.
    EXPECT_FALSE(pw.check_sphere(post, {0, 0, 0}, 1.6f)) << "destroyed";
}

TEST_F(queries, switched_off_and_destroyed_colliders_are_not_found_at_once) {
    auto& wall = box("wall", {0, 0, 5});
    EXPECT_TRUE(pw.ray_cast({0, 0, 0}, {0, 0, 1}));
    // No sync or step separates the switches from the rays in this test; both the collider's own
    // switch and its object's must count immediately.
    wall.set_enabled(false);
    EXPECT_FALSE(pw.ray_cast({0, 0, 0}, {0, 0, 1}));
    wall.set_enabled(true);
    wall.object().set_active(false);
    EXPECT_FALSE(pw.ray_cast({0, 0, 0}, {0, 0, 1}));
    wall.object().set_active(true);
    EXPECT_TRUE(pw.ray_cast({0, 0, 0}, {0, 0, 1}));
    w.destroy(wall);
    EXPECT_FALSE(pw.ray_cast({0, 0, 0}, {0, 0, 1})) << "destroyed reads as destroyed before the end of the frame";
    // The count is taken only after a step, since destroyed colliders are cleared at the end of a
    // frame.
    w.step(frame);
    EXPECT_EQ(pw.collider_count(), 0u);
}

TEST_F(queries, shape_changes_show_at_once_and_moves_after_a_sync) {
    auto& wall = box("wall", {0, 0, 5});
    // A depth of 3 brings the near face to 5 - 1.5 = 3.5, and the ray must see it without a sync.
    wall.set_size({1, 1, 3});
    ray_hit hit;
    ASSERT_TRUE(pw.ray_cast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    wall.transform().set_position({0, 0, 10});
    pw.sync_transforms();
    ASSERT_TRUE(pw.ray_cast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
    // This move gets no explicit sync: the step alone must carry it over, giving 20 - 1.5 = 18.5.
    wall.transform().set_position({0, 0, 20});
    w.step(frame);
    ASSERT_TRUE(pw.ray_cast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 18.5f, 1e-4f) << "the next frame sees the move";
}

TEST_F(queries, hits_name_the_body_and_the_collider_transform) {
    auto& car = object_at("car", {0, 0, 5});
    auto& body = car.add_component<engine::rigid_body>();
    // Kinematic, so gravity does not move the car during the step below and the distances depend
    // only on the positions set here.
    body.set_kinematic(true);
    auto& bumper = w.create_object("bumper", &car);
    // The child sits 1 in front of the car, at z = 4 with its face at 3.5; once the car is at 8
    // the child is at 7 and the face at 6.5.
    bumper.transform().set_local_position({0, 0, -1});
    auto& col = bumper.add_component<engine::box_collider>();
    ray_hit hit;
    ASSERT_TRUE(pw.ray_cast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &col);
    EXPECT_EQ(hit.transform, &bumper.transform());
    // The body belongs to the parent object while the collider and transform are the child's, so
    // the hit must look up the hierarchy for it.
    EXPECT_EQ(hit.rigid_body, &body);
    EXPECT_EQ(col.attached_rigid_body(), &body);
    car.transform().set_position({0, 0, 8});
    w.step(frame);
    ASSERT_TRUE(pw.ray_cast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4f) << "children follow the body's object";
}

TEST_F(queries, bad_input_finds_nothing) {
    // The wall stands straight ahead of the rays, so with valid arguments they would hit and each
    // miss comes from the bad value.
    box("wall", {0, 0, 5});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(pw.ray_cast({0, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(pw.ray_cast({nan, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(pw.ray_cast({0, 0, 0}, {0, 0, 1}, -1.0f));
    EXPECT_FALSE(pw.sphere_cast({0, 0, 0}, -1.0f, {0, 0, 1}));
    EXPECT_FALSE(pw.sphere_cast({0, 0, 0}, nan, {0, 0, 1}));
    // Centred in the wall, a sphere of any valid radius would find it; only the NaN empties the
    // list.
    EXPECT_TRUE(pw.overlap_sphere({0, 0, 5}, nan).empty());
    EXPECT_TRUE(pw.ray_cast_all({0, 0, 0}, {nan, 0, 1}).empty());
}

TEST(queries_without_physics, free_functions_find_nothing) {
    namespace physics = engine::physics;
    // A plain world rather than the fixture, whose physics world would already exist and defeat
    // the first half of the test.
    engine::world w;
    auto& o = w.create_object("plain");
    EXPECT_EQ(engine::physics_world::current(), nullptr);
    // The line from `from` to `to` runs through the origin, where the object stands, so the
    // questions that find nothing now succeed once it has a collider.
    const vec3 from{0, 0, -5}, ahead{0, 0, 1}, to{0, 0, 5};
    ray_hit hit;
    EXPECT_FALSE(physics::ray_cast(from, ahead));
    EXPECT_FALSE(physics::ray_cast(from, ahead, hit));
    EXPECT_TRUE(physics::ray_cast_all(from, ahead).empty());
    EXPECT_FALSE(physics::line_cast(from, to));
    EXPECT_FALSE(physics::line_cast(from, to, hit));
    EXPECT_FALSE(physics::sphere_cast(from, 0.2f, ahead));
    EXPECT_FALSE(physics::sphere_cast(from, 0.2f, ahead, hit));
    EXPECT_TRUE(physics::sphere_cast_all(from, 0.2f, ahead).empty());
    EXPECT_TRUE(physics::overlap_sphere({0, 0, 0}, 1.0f).empty());
    EXPECT_FALSE(physics::check_sphere({0, 0, 0}, 1.0f));
    EXPECT_FALSE(physics::capsule_cast(from, from + vec3{1, 0, 0}, 0.2f, ahead, hit));
    EXPECT_TRUE(physics::capsule_cast_all(from, from + vec3{1, 0, 0}, 0.2f, ahead).empty());
    EXPECT_TRUE(physics::overlap_capsule({0, -1, 0}, {0, 1, 0}, 0.2f).empty());
    EXPECT_FALSE(physics::check_capsule({0, -1, 0}, {0, 1, 0}, 0.2f));
    EXPECT_EQ(physics::gravity().y, 0.0f);
    EXPECT_EQ(engine::physics_world::current(), nullptr) << "asking makes no physics world";
    // The first collider brings the world's physics, and the same questions find it.
    o.add_component<engine::box_collider>();
    ASSERT_NE(engine::physics_world::current(), nullptr);
    EXPECT_TRUE(physics::check_sphere({0, 0, 0}, 1.0f));
    EXPECT_TRUE(physics::ray_cast(from, ahead));
    EXPECT_TRUE(physics::line_cast(from, to));
    EXPECT_TRUE(physics::sphere_cast(from, 0.2f, ahead));
    EXPECT_EQ(physics::sphere_cast_all(from, 0.2f, ahead).size(), 1u);
    EXPECT_TRUE(physics::check_capsule({0, -1, 0}, {0, 1, 0}, 0.2f));
    EXPECT_LT(physics::gravity().y, 0.0f);
}

// The grid must agree with testing every collider: a scene of many small shapes, a few huge ones and rays of every
// length.
TEST_F(queries, broad_phase_agrees_with_testing_everything) {
    // The fixed seed makes a failing ray number point to the same scene and ray on the next run of
    // the same build.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-60.0f, 60.0f), size(0.2f, 3.0f), unit(-1.0f, 1.0f);
    std::vector<engine::collider*> all;
    for (int i = 0; i < 600; ++i) {
        // Heights are squeezed to within 18 of zero, which packs the shapes into a flat, denser
        // layer.
        const vec3 p{pos(rng), pos(rng) * 0.3f, pos(rng)};
        if (i % 3 == 0)
            all.push_back(&sphere("s", p, size(rng) * 0.5f));
        else if (i % 3 == 1)
            all.push_back(&box("b", p, {size(rng), size(rng), size(rng)}));
        else
            all.push_back(&capsule("c", p, size(rng) * 0.2f, size(rng) * 1.5f, engine::capsule_axis::z));
        // Since 5 and 3 share no factor, the turned shapes include all three kinds: index 0 is a
        // sphere, 5 a capsule and 10 a box.
        if (i % 5 == 0) all.back()->transform().set_rotation(quat::euler(unit(rng) * 180, unit(rng) * 180, 0));
    }
    // The slab and the large ball are many times the size of the other shapes, and the ball's
    // centre lies well outside the 60 units the others are scattered over.
    all.push_back(&box("slab", {0, -30, 0}, {500, 1, 500}));
    all.push_back(&sphere("huge", {200, 0, 0}, 40.0f));
    for (int r = 0; r < 300; ++r) {
        const float spread = r % 3 == 0 ? 3.0f : 1.0f; // some start outside the grid
        const vec3 o{pos(rng) * spread, pos(rng) * 0.3f * spread, pos(rng) * spread};
        const vec3 d = vec3{unit(rng), unit(rng) * 0.5f, unit(rng)}.normalized();
        // A zero direction is bad input that finds nothing in a query, so it cannot serve for the
        // comparison.
        if (d.sqr_length() == 0) continue;
        // Every fourth ray is unlimited; the others reach between 5 and 105. Odd-numbered ones are
        // cast with a radius of 0.4, even ones as plain rays of radius zero.
        const float max = r % 4 == 0 ? std::numeric_limits<float>::infinity() : 5.0f + 50.0f * (unit(rng) + 1.0f);
        const float radius = r % 2 == 0 ? 0.0f : 0.4f;
        // Infinity stands for no hit and is overwritten by the first one, which is why a finite
        // value below means that something was found.
        float best = std::numeric_limits<float>::infinity();
        // `d` is already normalised, but doing it again can change its last bits, and both sides
        // must cast along the very same direction.
        const vec3 unit_d = d.normalized(); // as the query normalises it, bit for bit
        for (engine::collider* c : all) {
            engine::cast_result cr;
            if (engine::sphere_cast_shape(c->current_shape(), o, radius, unit_d, max, cr))
                best = std::min(best, cr.distance);
        }
        ray_hit hit;
        // All layers are asked for so that the filter drops nothing the brute-force loop has
        // tested.
        const bool found = pw.sphere_cast(o, radius, d, hit, max, {.layer_mask = all_layers});
        ASSERT_EQ(found, std::isfinite(best)) << "ray " << r;
        if (found) {
            // Distances are compared and not colliders, because two shapes met at nearly the same
            // distance could each be a correct nearest hit.
            ASSERT_NEAR(hit.distance, best, 1e-4f) << "ray " << r;
        }
    }
}

} // namespace
} // namespace physics_test
