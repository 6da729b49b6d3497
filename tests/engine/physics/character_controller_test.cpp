#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/controller_hit.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::character_controller;
using engine::collision_flags;
using engine::has_any;

// Walks at a set horizontal speed under gravity the way a first-person controller does: pressed to the ground
// while grounded, falling otherwise. Keeps every hit call and the flags of every frame.
class walker : public engine::component_of<walker> {
public:
    explicit walker(vec3 walk) : walk_(walk) {}
    walker(const walker&) = default;

    // Grounding is read before the move, so it is the previous move's result that picks the fall
    // speed. While grounded the speed is reset to -5; in the air it builds on the last value.
    // Walking off an edge with 0.02 s frames therefore starts the fall at -5 - 0.196 = -5.196 m/s,
    // not from rest.
    void on_frame() override {
        auto* cc = object().get_component<character_controller>();
        const float dt = engine::time().delta;
        fall_ = cc->is_grounded() ? -5.0f : fall_ - 9.81f * dt; // the framework's stick-to-ground speed
        // move() takes a displacement, so the speed is scaled by the frame time here.
        flags = cc->move((walk_ + vec3{0, fall_, 0}) * dt);
        // `flags` holds the last move only; `seen` gathers the flags of all moves, for contacts
        // that come and go.
        seen = seen | flags;
        grounded_frames += cc->is_grounded() ? 1 : 0;
    }
    // Runs inside move(), before on_frame has stored the new flags. The four lists are filled
    // together, so one index describes one hit.
    void on_controller_hit(const engine::controller_hit& h) override {
        hits.push_back(h.collider->object().name());
        normals.push_back(h.normal);
        directions.push_back(h.move_direction);
        lengths.push_back(h.move_length);
        flags_during_hit = h.controller->last_flags();
    }

    collision_flags flags = collision_flags::none;
    collision_flags seen = collision_flags::none;
    collision_flags flags_during_hit = collision_flags::none;
    int grounded_frames = 0;
    std::vector<std::string> hits;
    std::vector<vec3> normals, directions;
    std::vector<float> lengths;

private:
    vec3 walk_;
    float fall_ = 0;
};

class controller : public physics_fixture {
public:
    // A capsule 2 m high, radius 0.5, its bottom one skin width above the object's origin.
    character_controller& make(vec3 at, float slope_limit = 45.0f) {
        scene_object& o = object_at("player", at);
        auto& cc = o.add_component<character_controller>();
        // The gap lets the object's origin sit at ground height: standing on ground whose top is y
        // = 0, the controller's position is y = 0 too.
        cc.set_centre({0, 1.0f + cc.skin_width(), 0});
        cc.set_slope_limit(slope_limit);
        return cc;
    }
    walker& walk(character_controller& cc, vec3 speed) { return cc.object().add_component<walker>(speed); }
    static vec3 at(const character_controller& cc) { return cc.transform().position(); }
    static bool near(vec3 a, vec3 b, float tolerance) { return (a - b).length() <= tolerance; }
};

// A fresh world per case of a table.
struct yard {
    // Declared before `pw`, which is built on it, so it is also destroyed after it.
    engine::world w;
    engine::physics_world pw{w};

    engine::box_collider& box(const std::string& name, vec3 at, vec3 size, quat turn = {}) {
        auto& o = w.create_object(name);
        o.transform().set_position(at);
        o.transform().set_rotation(turn);
        return o.add_component<engine::box_collider>(size);
    }
    character_controller& player(vec3 at, float slope_limit = 45.0f) {
        auto& o = w.create_object("player");
        o.transform().set_position(at);
        auto& cc = o.add_component<character_controller>();
        cc.set_centre({0, 1.0f + cc.skin_width(), 0});
        cc.set_slope_limit(slope_limit);
        return cc;
    }
};

TEST(controller_steps, climbs_steps_up_to_its_step_offset_and_stops_at_higher_ones) {
    struct step_case {
        float height;
        bool climbs;
    };
    for (const step_case c : {step_case{0.3f, true}, step_case{0.5f, false}}) {
        SCOPED_TRACE(c.height);
        yard y;
        y.box("ground", {0, -0.5f, 0}, {40, 1, 40});
        // Centred at half its height, so its top is at c.height; it spans x = 1.5 to 9.5, long
        // enough to still be under the walker after 3 s at 2 m/s.
        y.box("step", {5.5f, c.height * 0.5f, 0}, {8, c.height, 4}); // its face at x = 1.5
        auto& cc = y.player({0, 0, 0});
        auto& wk = cc.object().add_component<walker>(vec3{2, 0, 0});
        y.w.run_seconds(3.0, physics_fixture::frame);
        const vec3 p = cc.transform().position();
        if (c.climbs) {
            EXPECT_GT(p.x, 3.0f);
            EXPECT_NEAR(p.y, c.height, 0.03f) << "stands on the step";
        } else {
            // The centre can come no nearer than one radius to the face at x = 1.5, so 1.0 is the
            // limit; the next check allows for the skin width it keeps.
            EXPECT_LE(p.x, 1.5f - 0.5f + 1e-4f) << "held at the step's face, not in it";
            EXPECT_GT(p.x, 1.5f - 0.5f - cc.skin_width() - 0.01f);
            EXPECT_NEAR(p.y, 0.0f, 0.03f);
            EXPECT_TRUE(has_any(wk.flags, collision_flags::sides));
        }
        EXPECT_TRUE(cc.is_grounded());
    }
}

// A 50 degree slope rising towards +x; its top face passes 0.78 m above the origin.
TEST(controller_slopes, slopes_steeper_than_the_limit_push_it_back_and_never_ground_it) {
    struct slope_case {
        float limit;
        bool climbs;
    };
    for (const slope_case c : {slope_case{45.0f, false}, slope_case{60.0f, true}}) {
        SCOPED_TRACE(c.limit);
        yard y;
        // At 50 degrees the slope lies between the two limits, 45 and 60, so the same walk must
        // fail in one case and succeed in the other.
        y.box("slope", {}, {20, 1, 10}, quat::euler(0, 0, 50));
        auto& cc = y.player({0, 1.5f, 0}, c.limit);
        auto& wk = cc.object().add_component<walker>(vec3{2, 0, 0});
        y.w.run_seconds(0.6, physics_fixture::frame);
        const vec3 p = cc.transform().position();
        if (c.climbs) {
            EXPECT_GT(p.x, 0.5f);
            // Not all of the 30 frames can count, since the player starts in the air and has to
            // drop onto the slope first.
            EXPECT_GT(wk.grounded_frames, 10);
        } else {
            // It ends behind its start although the walker asks for +x in each frame.
            EXPECT_LT(p.x, -0.2f) << "slides back down";
            EXPECT_LT(p.y, 0.5f);
            EXPECT_EQ(wk.grounded_frames, 0);
            EXPECT_FALSE(cc.is_grounded());
            // A slope that is too steep is reported as a side, not as ground.
            EXPECT_TRUE(has_any(wk.seen, collision_flags::sides));
        }
    }
}

// A 30 degree ramp, 6 m long, from the ground at x = 0 up to a 3 m high deck that starts at x = 5.2.
TEST_F(controller, walks_up_and_down_a_ramp_grounded) {
    ground();
    // The top face is meant to run from (0, 0) to (5.196, 3). Its middle, (2.598, 1.5), less half
    // the thickness along the normal (-0.5, 0.866), gives the centre (2.648, 1.413).
    auto& ramp = box("ramp", {2.648f, 1.413f, 0}, {6, 0.2f, 4});
    ramp.transform().set_rotation(quat::euler(0, 0, 30));
    box("deck", {8.196f, 1.5f, 0}, {6, 3, 4});
    auto& cc = make({-2, 0, 0});
    auto& up = walk(cc, {3, 0, 0});
    run(4.0);
    EXPECT_GT(at(cc).x, 7.0f) << "on the deck";
    EXPECT_NEAR(at(cc).y, 3.0f, 0.05f);
    EXPECT_GT(up.grounded_frames, 180) << "of 200";
    // Two enabled walkers would both call move() each frame, so the first is switched off before
    // the second is added.
    cc.object().get_component<walker>()->set_enabled(false);
    auto& down = walk(cc, {-3, 0, 0});
    run(4.0);
    EXPECT_LT(at(cc).x, 0.0f);
    EXPECT_NEAR(at(cc).y, 0.0f, 0.05f);
    // Going down 30 degrees at 3 m/s the ramp drops away at 1.73 m/s; the walker's -5 m/s outpaces
    // that and keeps contact.
    EXPECT_GT(down.grounded_frames, 180) << "pressed to the ramp on the way down";
}

// Pushes the bodies it walks into along the level part of its move.
class pushing_walker : public walker {
public:
    using walker::walker;
    // The base call comes first so that the hit is still recorded.
    void on_controller_hit(const engine::controller_hit& h) override {
        walker::on_controller_hit(h);
        // Contacts with a mostly upward normal are left out, so a body stood upon is not shoved.
        // The downward part of the move is dropped, as it would press the body into the ground. At
        // 2 m/s forward and 5 down, the direction's x is 2 / sqrt(29) = 0.37 and the impulse 0.19
        // per call.
        if (h.rigid_body != nullptr && !h.rigid_body->is_kinematic() && h.normal.y < 0.7f)
            h.rigid_body->add_impulse_at_position(vec3{h.move_direction.x, 0, h.move_direction.z} * 0.5f, h.point);
    }
};

TEST_F(controller, its_hit_step_may_push_the_bodies_it_meets) {
    ground();
    auto& crate = box("crate", {2, 0.5f, 0});
    body_on(crate, 1);
    auto& cc = make({0, 0, 0});
    cc.object().add_component<pushing_walker>(vec3{2, 0, 0});
    run(2.0);
    EXPECT_GT(crate.transform().position().x, 2.5f) << "pushed along by its owner's code";
}

TEST_F(controller, a_wall_flags_sides_and_calls_the_hit_step_with_its_normal) {
    ground();
    box("wall", {3, 1.5f, 0}, {1, 3, 10});
    auto& cc = make({0, 0, 0});
    auto& wk = walk(cc, {2, 0, 0});
    run(1.5);
    // The wall's face is at x = 2.5; the 3 m it could walk in 1.5 s would take it past that.
    EXPECT_NEAR(at(cc).x, 2.5f - 0.5f - cc.skin_width(), 0.05f);
    EXPECT_TRUE(has_any(wk.flags, collision_flags::sides));
    EXPECT_TRUE(has_any(wk.flags, collision_flags::below)) << "on the ground at the same time";
    bool wall_hit = false;
    // The ground is hit as well, so the wall's entries are picked out by name.
    for (std::size_t i = 0; i < wk.hits.size(); ++i)
        if (wk.hits[i] == "wall") {
            wall_hit = true;
            EXPECT_TRUE(near(wk.normals[i], {-1, 0, 0}, 1e-3f));
            EXPECT_NEAR(wk.directions[i].x, 2.0f / std::sqrt(29.0f), 1e-4f)
                << "the direction of the whole move: (2, -5, 0)";
            EXPECT_NEAR(wk.directions[i].z, 0.0f, 1e-4f);
            EXPECT_GE(wk.lengths[i], 0.0f);
            // At 0.02 s per frame the sideways part of a move is at most 0.04 m, and less remains
            // after any part already covered.
            EXPECT_LE(wk.lengths[i], 2.0f * frame + 1e-5f) << "what the sideways sweep still had to go";
        }
    EXPECT_TRUE(wall_hit);
    // The two can be compared because the walker has been pressed against the wall for a while, so
    // successive moves give the same flags.
    EXPECT_EQ(wk.flags_during_hit, wk.flags) << "during the calls the flags are the previous move's";
}

TEST_F(controller, slides_along_a_wall_it_meets_at_an_angle) {
    ground();
    box("wall", {3, 1.5f, 0}, {1, 3, 40});
    auto& cc = make({0, 0, 0});
    walk(cc, {2, 0, 2});
    run(2.0);
    EXPECT_LT(at(cc).x, 2.0f);
    // Unhindered it would cover 4 m along z in 2 s; over 3.5 m shows the wall takes little but the
    // x part.
    EXPECT_GT(at(cc).z, 3.5f) << "keeps the part of the motion along the wall";
}

TEST_F(controller, a_ceiling_flags_above_and_stops_the_rise) {
    ground();
    box("ceiling", {0, 3.0f, 0}, {10, 1, 10}); // underside at 2.5
    auto& cc = make({0, 0, 0});
    w.step(frame);
    // There is no walker here, so the flags describe this one upward move. It asks for 1 m where
    // the 2 m capsule has less than 0.5 m of headroom.
    const collision_flags f = cc.move({0, 1.0f, 0});
    EXPECT_TRUE(has_any(f, collision_flags::above));
    EXPECT_FALSE(has_any(f, collision_flags::below));
    // The capsule's top is half its height, 1 m, above its centre.
    const float top = at(cc).y + cc.centre().y + 1.0f;
    EXPECT_NEAR(top, 2.5f - cc.skin_width(), 0.02f);
}

TEST_F(controller, walking_off_an_edge_is_not_grounded_in_the_frame_it_leaves) {
    box("ledge", {-4, -0.5f, 0}, {10, 1, 10}); // ends at x = 1
    box("floor", {0, -10.5f, 0}, {40, 1, 40});
    auto& cc = make({0, 0, 0});
    walk(cc, {2, 0, 0});
    bool grounded_over_the_ledge = false;
    // Stops in the first frame the centre is more than one radius past the edge. In between, the
    // rounded bottom can still rest on the edge, so grounding is not checked there. The cap of 200
    // frames makes a stuck controller fail the check below instead of looping forever.
    for (int frames = 0; at(cc).x <= 1.0f + cc.radius() && frames < 200; ++frames) {
        w.step(frame);
        // Overwritten each frame, so it ends up holding the last frame over the ledge.
        if (at(cc).x <= 1.0f) grounded_over_the_ledge = cc.is_grounded();
    }
    EXPECT_TRUE(grounded_over_the_ledge) << "the last frame with its centre over the ledge";
    ASSERT_GT(at(cc).x, 1.0f + cc.radius());
    EXPECT_FALSE(cc.is_grounded()) << "the first frame with nothing under it";
    const float y = at(cc).y;
    // The floor's top is at y = -10, too far down to be reached in 0.3 s.
    run(0.3);
    EXPECT_LT(at(cc).y, y - 0.1f) << "falls";
}

TEST_F(controller, placed_sunk_into_the_ground_it_climbs_out_instead_of_falling_through) {
    ground();
    box("crate", {3, 0.5f, 0}, {1, 1, 1});
    auto& sunk = make({0, -0.3f, 0});
    // The crate spans x = 2.5 to 3.5 and is 1 m high, so this one starts well inside it and
    // slightly off centre in z.
    auto& in_crate = make({3, 0.2f, 0.2f});
    // A walker with no walking speed still calls move() each frame, pressing down.
    walk(sunk, {});
    walk(in_crate, {});
    run(0.5);
    EXPECT_NEAR(at(sunk).y, 0.0f, 0.03f);
    EXPECT_TRUE(sunk.is_grounded());
    EXPECT_TRUE(in_crate.is_grounded());
    // The probe is slightly thinner than the controller, 0.49 against 0.5, so surfaces that merely
    // touch it do not count. The controller itself is the one collider it should find.
    const auto touching = pw.overlap_capsule(at(in_crate) + vec3{0, 0.6f, 0}, at(in_crate) + vec3{0, 1.6f, 0}, 0.49f);
    ASSERT_EQ(touching.size(), 1u) << "out of the crate and the ground";
    EXPECT_EQ(touching[0], &in_crate);
}

TEST_F(controller, standing_up_into_a_roof_never_pushes_it_down_through_the_ground_it_stands_on) {
    ground();
    // A beam 1.6 m up, low enough that the grown capsule reaches into it; a wall a little off to one side.
    box("beam", {0, 1.9f, 0}, {4, 0.6f, 4});
    auto& cc = make({0, 0, 0});
    cc.set_height(1.2f);
    cc.set_centre({0, 0.6f + cc.skin_width(), 0});
    walk(cc, {});
    run(0.3);
    ASSERT_TRUE(cc.is_grounded());
    cc.set_height(2.0f); // stood up: the capsule's top is now 0.4 m into the beam
    cc.set_centre({0, 1.0f + cc.skin_width(), 0});
    run(0.5);
    EXPECT_GT(at(cc).y, -0.02f) << "still on the ground, not through it";
    EXPECT_TRUE(cc.is_grounded());

    // A thin plank it grows into beyond the plank's middle: not popped up through it onto its top either.
    box("plank", {4, 1.5f, 0}, {4, 0.3f, 4}); // 1.35 to 1.65; the standing capsule's top sphere centres at 1.58
    auto& under = make({4, 0, 0});
    under.set_height(1.2f);
    under.set_centre({0, 0.6f + under.skin_width(), 0});
    walk(under, {});
    run(0.3);
    under.set_height(2.0f);
    under.set_centre({0, 1.0f + under.skin_width(), 0});
    run(0.5);
    EXPECT_NEAR(at(under).y, 0.0f, 0.02f) << "neither through the ground nor up on the plank";

    // Off the ground, nothing below to pass through: the roof's push is taken as it is.
    auto& hanging = make({10, 5, 0});
    box("ledge roof", {10, 7.6f, 0}, {4, 1, 4}); // underside at 7.1, the capsule's top at 7.08 + 0.2 into it
    hanging.set_centre({0, 1.2f + hanging.skin_width(), 0});
    hanging.move({0, 0, 0});
    EXPECT_LT(at(hanging).y, 4.9f) << "pushed down out of the roof";

    // Under a roof it stood up into and against a crate that slid into its side: the roof's push is refused, the
    // crate's, shallower, is taken.
    box("low roof", {-10, 1.9f, 0}, {3, 0.6f, 3});
    auto& wedged = make({-10, 0, 0});
    wedged.set_height(1.2f);
    wedged.set_centre({0, 0.6f + wedged.skin_width(), 0});
    walk(wedged, {});
    run(0.3);
    box("sliding crate", {-9.2f, 0.5f, 0}, {1, 1, 1}); // 0.2 m into the capsule's side
    wedged.set_height(2.0f);
    wedged.set_centre({0, 1.0f + wedged.skin_width(), 0});
    run(0.3);
    EXPECT_NEAR(at(wedged).y, 0.0f, 0.03f) << "on the ground";
    EXPECT_LT(at(wedged).x, -10.1f) << "out of the crate";

    // A crate that slid into it from the side still pushes it sideways along the ground.
    auto& crate = box("crate", {-5, 0.5f, 0}, {1, 1, 1});
    auto& side = make({-4.2f, 0, 0});
    walk(side, {});
    run(0.3);
    EXPECT_GT(at(side).x, crate.transform().position().x + 0.5f + side.radius() - 0.01f) << "out of the crate";
    EXPECT_NEAR(at(side).y, 0.0f, 0.03f);
}

TEST_F(controller, switched_off_it_neither_moves_nor_has_a_velocity) {
    ground();
    auto& cc = make({0, 0, 0});
    walk(cc, {2, 0, 0});
    run(0.5);
    EXPECT_NEAR(cc.velocity().x, 2.0f, 0.05f) << "displacement over frame time";
    const vec3 before = at(cc);
    cc.set_enabled(false);
    // The velocity is gone at once, before another frame has run.
    EXPECT_EQ(cc.velocity(), vec3{});
    EXPECT_EQ(cc.move({1, 0, 0}), collision_flags::none);
    // The walker stays enabled and keeps calling move(), which must have no effect.
    run(0.5);
    EXPECT_EQ(at(cc), before);
    EXPECT_EQ(cc.velocity(), vec3{});
}

TEST_F(controller, is_a_collider_for_queries_and_triggers_and_pushes_nothing) {
    ground();
    auto& cc = make({0, 0, 0});
    auto& wk = walk(cc, {2, 0, 0});
    auto& zone = box("zone", {2, 1, 0}, {1, 2, 2});
    zone.set_trigger(true);
    record(zone.object(), "zone");
    auto& crate = box("crate", {5, 0.5f, 0}); // in its way
    body_on(crate);
    w.step(frame);
    engine::ray_hit hit;
    // The ray passes through the controller's middle along z, across its path, to show that
    // queries find it.
    ASSERT_TRUE(pw.ray_cast({at(cc).x, 1, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &cc);
    run(3.0);
    // The zone spans x = 1.5 to 2.5, so the walk passes right through it before the crate stops
    // it.
    EXPECT_EQ(count("zone:trigger_enter:player"), 1);
    EXPECT_EQ(count("zone:trigger_exit:player"), 1);
    EXPECT_NEAR(crate.transform().position().x, 5.0f, 1e-3f) << "walked into, not pushed";
    // Three seconds at 2 m/s would bring it past x = 6 with nothing in the way.
    EXPECT_LT(at(cc).x, 4.0f);
    EXPECT_TRUE(has_any(wk.flags, collision_flags::sides));
    bool crate_hit = false;
    for (const std::string& h : wk.hits) crate_hit |= h == "crate";
    EXPECT_TRUE(crate_hit);
}

TEST_F(controller, a_crate_made_after_it_lands_on_it_and_a_trigger_moved_onto_it_standing_still_is_met) {
    ground();
    // It gets no walker, so it never calls move() and the contacts below must come from the other
    // objects.
    make({0, 0, 0});
    w.step(frame);
    // Made later than the controller: the crate's own look must still meet it.
    auto& crate = box("crate", {0, 4, 0}, {0.6f, 0.6f, 0.6f});
    body_on(crate);
    auto& zone = box("zone", {10, 1, 0}, {1, 2, 1});
    zone.set_trigger(true);
    record(zone.object(), "zone");
    run(2.0);
    // The controller's top is about 2 m up, so a crate resting on it has its centre above that.
    EXPECT_GT(crate.transform().position().y, 2.0f) << "fell through the controller";
    // The zone waits 10 m away until now, which makes the single enter below the result of moving
    // it.
    EXPECT_EQ(count("zone:trigger_enter:player"), 0);
    zone.transform().set_position({0, 1, 0});
    run(0.5);
    EXPECT_EQ(count("zone:trigger_enter:player"), 1);
}

// Its own writes of its place are not read back as moves, but what else its object's transform carries still is:
// another collider of the object goes along, and a layer set just before a move holds for queries after it.
TEST_F(controller, what_its_object_carries_and_a_layer_set_before_a_move_go_along_with_it) {
    ground();
    auto& cc = make({0, 0, 0});
    auto& tag = cc.object().add_component<engine::sphere_collider>(0.3f);
    tag.set_centre({0, 3, 0}); // above its head, where only the tag is
    tag.set_trigger(true);
    walk(cc, {2, 0, 0});
    run(1.0);
    const float x = at(cc).x;
    ASSERT_GT(x, 1.5f);
    const engine::query_filter with_triggers{.triggers = engine::trigger_interaction::collide};
    engine::ray_hit hit;
    ASSERT_TRUE(pw.ray_cast({x, 3, -5}, {0, 0, 1}, hit, 10, with_triggers)) << "the tag stayed behind";
    EXPECT_EQ(hit.collider, &tag);
    EXPECT_FALSE(pw.ray_cast({0, 3, -5}, {0, 0, 1}, 10, with_triggers));

    auto& alone = make({-10, 0, 0}); // nothing else on its object
    run(0.5);
    EXPECT_TRUE(pw.ray_cast({at(alone).x, 1, -5}, {0, 0, 1}, hit, 10)); // the frame's changes are read
    alone.object().set_layer(5);
    alone.move({0.05f, 0, 0}); // within the same frame, no query in between
    w.step(frame);
    const vec3 eye{at(alone).x, 1, -5};
    EXPECT_TRUE(pw.ray_cast(eye, {0, 0, 1}, hit, 10, {.layer_mask = engine::layer_bit(5)}));
    EXPECT_EQ(hit.collider, &alone);
    EXPECT_FALSE(pw.ray_cast(eye, {0, 0, 1}, 10, {.layer_mask = engine::layer_bit(0)}));
}

} // namespace
} // namespace physics_test
