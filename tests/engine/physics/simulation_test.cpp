/*
 * Steps a small physics scene and compares what bodies, colliders and contact handlers report with
 * values worked out by hand. Most tests build objects through the fixture's helpers, step the
 * world w by the fixed frame time, then read transforms, body state or the journal that the
 * recorders write to. The fixture's physics world pw holds the settings that some tests read or
 * change. Tests that loop over cases in one world destroy their objects and step once more, so a
 * case does not meet leftovers of the one before.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::body_constraints;
using engine::force_mode;

class simulation : public physics_fixture {};

TEST_F(simulation, a_falling_sphere_reports_its_landing_with_the_impact_velocity) {
    auto& floor = ground();
    auto& ball = sphere("ball", {0, 5.5f, 0}); // falls 5 m
    auto& body = body_on(ball, 2);
    auto& ball_rec = record(ball.object(), "ball");
    auto& floor_rec = record(floor.object(), "ground");
    run(2.0);
    EXPECT_EQ(count("ball:collision_enter:ground"), 1);
    EXPECT_EQ(count("ground:collision_enter:ball"), 1);
    EXPECT_EQ(count("ball:collision_exit:ground"), 0) << "it stays on the ground";
    // Energy gives v = sqrt(2gh) = sqrt(98.1), about 9.9 m/s. Gravity adds about 0.2 m/s per step
    // of 0.02 s, so the tolerance of 0.4 covers roughly two steps of difference in when the
    // contact is noticed.
    const float impact = std::sqrt(2.0f * 9.81f * 5.0f);
    EXPECT_NEAR(ball_rec.relative_velocity.y, impact, 0.4f) << "the ground's velocity minus the ball's";
    EXPECT_NEAR(floor_rec.relative_velocity.y, -impact, 0.4f);
    EXPECT_EQ(ball_rec.other_collider, &floor);
    EXPECT_EQ(ball_rec.other_body, nullptr);
    EXPECT_EQ(floor_rec.other_body, &body);
    // An ASSERT, because the normal read next means something only if a contact was recorded.
    ASSERT_GT(ball_rec.contact_count, 0u);
    EXPECT_NEAR(ball_rec.first_normal.y, 1.0f, 1e-3f) << "normals point towards the receiver";
    EXPECT_NEAR(floor_rec.first_normal.y, -1.0f, 1e-3f);
    EXPECT_GT(ball_rec.impulse.y, 0.0f) << "the ground pushes the ball up";
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
}

TEST_F(simulation, bodies_come_to_rest_on_the_ground_without_sinking) {
    struct rest_case {
        const char* name;
        // The lambdas capture nothing, so the fixture is handed in when a case runs; each object
        // is therefore made inside the loop, not when the table is built.
        std::function<engine::collider&(physics_fixture&)> make;
        // Half the extent along y: 0.5 for the box of height 1, 1.0 for the standing capsule of
        // height 2, and just the radius, 0.3, once that capsule lies along x.
        float rest_height; // of the object's centre
    };
    const rest_case cases[] = {
        {"box",
         [](physics_fixture& f) -> engine::collider& {
             return f.box("thing", {0, 1, 0}, {1, 1, 2});
         },
         0.5f},
        {"sphere",
         [](physics_fixture& f) -> engine::collider& {
             return f.sphere("thing", {0, 1, 0}, 0.4f);
         },
         0.4f},
        {"standing capsule",
         [](physics_fixture& f) -> engine::collider& {
             return f.capsule("thing", {0, 1.5f, 0}, 0.3f, 2.0f);
         },
         1.0f},
        {"lying capsule",
         [](physics_fixture& f) -> engine::collider& {
             return f.capsule("thing", {0, 1, 0}, 0.3f, 2.0f, engine::capsule_axis::x);
         },
         0.3f},
    };
    ground();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::collider& thing = c.make(*this);
        auto& body = body_on(thing, 50);
        // A standing capsule balances on a round end. Were it to topple, its centre would end near
        // 0.3 instead of 1.0 and the case would measure something else.
        if (std::string(c.name) == "standing capsule") body.set_freeze_rotation(true);
        run(3.0);
        // Starting values beyond any real height, so the first sample replaces both.
        float low = 1e9f, high = -1e9f;
        for (int i = 0; i < 100; ++i) { // the last two of five seconds
            w.step(frame);
            const float y = thing.transform().position().y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        // The band is lopsided: 2 cm of sinking is allowed but just 1 cm of floating. The spread
        // between low and high is held to 1 mm separately, since a body could tremble within the
        // band.
        EXPECT_GT(low, c.rest_height - 0.02f) << "no sinking";
        EXPECT_LT(high, c.rest_height + 0.01f);
        EXPECT_LT(high - low, 1e-3f) << "no jitter";
        EXPECT_LT(body.speed(), 0.01f);
        EXPECT_TRUE(body.is_sleeping());
        // The step after destroy lets the removal go through before the next case puts its object
        // in nearly the same place.
        w.destroy(thing.object());
        w.step(frame);
    }
}

// Drives like the vehicle package does: it sets the horizontal velocity every physics step, gravity keeps the rest.
class driver : public engine::component_of<driver> {
public:
    explicit driver(float speed) : speed_(speed) {}
    void on_physics_step() override {
        // The pointer is used unchecked, so the object needs its rigid body before the first
        // physics step with a driver; the test calls body_on first.
        auto* b = object().get_component<engine::rigid_body>();
        const vec3 ahead = transform().forward() * speed_;
        // The vertical speed is passed through as it was. Writing 0 here would wipe out what
        // gravity and the ground contact did in the step before, and sinking or hopping could no
        // longer show.
        b->set_velocity({ahead.x, b->velocity().y, ahead.z});
    }

private:
    float speed_;
};

TEST_F(simulation, a_car_drives_on_the_ground_without_sinking_or_jitter) {
    struct ground_case {
        const char* name;
        int tiles;    // 0: one large ground box, else 10 m tiles side by side along the drive
        bool capsule; // the car's body: a 2 x 1.5 x 4 box, or a capsule of radius 0.75 lying along z
    };
    const ground_case cases[] = {{"box on one ground box", 0, false},
                                 {"box over tiles", 8, false},
                                 {"capsule on one ground box", 0, true},
                                 {"capsule over tiles", 8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<scene_object*> made;
        // Both layouts have their top at y = 0 and reach past the drive. This box covers z from
        // -20 to 60, while the eight tiles have centres from -10 to 70 - 10 = 60 and cover -15 to
        // 65. The car starts at 0 and its front ends near 52.
        if (c.tiles == 0) made.push_back(&box("ground", {0, -0.5f, 20}, {20, 1, 80}).object());
        for (int i = 0; i < c.tiles; ++i)
            made.push_back(&box("tile", {0, -0.5f, -10.0f + 10.0f * static_cast<float>(i)}, {20, 1, 10}).object());
        // The two helpers return references to different collider types, so one branch is cast to
        // the common base to give the conditional a single type.
        engine::collider& car =
            c.capsule
                ? static_cast<engine::collider&>(capsule("car", {0, 0.75f, 0}, 0.75f, 4.0f, engine::capsule_axis::z))
                : box("car", {0, 0.75f, 0}, {2, 1.5f, 4});
        made.push_back(&car.object());
        body_on(car, 1200);
        // The car settles for a second before the driver is added, so the landing does not count
        // as jitter and start_z is read at rest.
        run(1.0);
        car.object().add_component<driver>(10.0f);
        const float start_z = car.transform().position().z;
        // last starts at the settled height, so the very first driven step is compared too.
        float low = 1e9f, step_change = 0, last = car.transform().position().y;
        for (int i = 0; i < 250; ++i) { // 5 s at 10 m/s, over the seams of the tiles
            w.step(frame);
            const float y = car.transform().position().y;
            low = std::min(low, y);
            // Keeps the largest height change between two neighbouring steps. A bump at a seam
            // shows up here even if the car is back at its old height soon after.
            step_change = std::max(step_change, std::fabs(y - last));
            last = y;
        }
        // Sliding friction takes its share of each step's commanded speed.
        EXPECT_NEAR(car.transform().position().z - start_z, 50.0f, 1.0f);
        EXPECT_GT(low, 0.75f - 1e-3f) << "no sinking";
        EXPECT_LT(step_change, 1e-4f) << "no jitter";
        EXPECT_LT(engine::quat::angle(car.transform().rotation(), engine::quat::identity()), 0.5f) << "no tipping";
        EXPECT_NEAR(car.transform().position().x, 0.0f, 1e-3f);
        // The list holds the ground pieces as well as the car, so the next case lays its own
        // ground into an empty scene.
        for (scene_object* o : made) w.destroy(*o);
        w.step(frame);
    }
}

TEST_F(simulation, kinematic_and_frozen_bodies_do_not_move) {
    auto& held = body_on(box("held", {0, 5, 0}));
    held.set_kinematic(true);
    auto& pinned = body_on(sphere("pinned", {3, 5, 0}));
    pinned.set_constraints(body_constraints::freeze_all);
    // The impulse would throw a free body far off; with all axes frozen the position must stay
    // exactly the same.
    pinned.add_force({100, 100, 0}, force_mode::impulse);
    auto& rail = body_on(sphere("rail", {6, 5, 0}));
    // Two of the three velocity components are blocked. One second at 1 m/s along x moves the body
    // from 6 to 7, while y also has to withstand gravity.
    rail.set_constraints(body_constraints::freeze_position_y | body_constraints::freeze_position_z);
    rail.set_velocity({1, 1, 1});
    auto& upright = body_on(box("upright", {9, 5, 0}));
    upright.set_use_gravity(false);
    // Gravity is off and rotation frozen, so the torque impulse is the one thing that could turn
    // this box.
    upright.set_freeze_rotation(true);
    upright.add_torque({0, 50, 0}, force_mode::impulse);
    run(1.0);
    EXPECT_EQ(held.position(), (vec3{0, 5, 0}));
    EXPECT_EQ(pinned.position(), (vec3{3, 5, 0}));
    EXPECT_NEAR(rail.position().x, 7.0f, 0.02f);
    EXPECT_NEAR(rail.position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(rail.position().z, 0.0f, 1e-5f);
    EXPECT_EQ(upright.rotation(), engine::quat::identity());

    // A falling body made kinematic stops where it is.
    auto& faller = body_on(sphere("faller", {12, 5, 0}));
    // Half a second of falling gives the body a real speed, so the zero velocity checked below
    // comes from the switch to kinematic.
    run(0.5);
    faller.set_kinematic(true);
    const vec3 at = faller.position();
    run(0.5);
    EXPECT_EQ(faller.position(), at);
    EXPECT_EQ(faller.velocity(), vec3{});
}

TEST_F(simulation, force_modes_read_the_mass_as_documented) {
    struct mode_case {
        force_mode mode;
        float expected_speed; // after one step of 0.02 s, 10 units on a 2 kg body
    };
    // With a step of 0.02 s the four speeds are 0.1, 0.2, 5 and 10 m/s. They all differ, so a mode
    // that wrongly used or skipped the mass or the step time would miss its value.
    const mode_case cases[] = {
        {force_mode::force, 10.0f / 2.0f * frame},
        {force_mode::acceleration, 10.0f * frame},
        {force_mode::impulse, 10.0f / 2.0f},
        {force_mode::velocity_change, 10.0f},
    };
    for (const auto& c : cases) {
        auto& b = body_on(sphere("thrown", {0, 0, 0}), 2);
        b.set_use_gravity(false);
        w.step(frame);
        b.add_force({10, 0, 0}, c.mode);
        // An exact comparison: add_force must leave the velocity untouched until the step,
        // whichever mode is used.
        EXPECT_EQ(b.velocity(), vec3{}) << "applied at the next step";
        w.step(frame);
        EXPECT_NEAR(b.velocity().x, c.expected_speed, 1e-4f);
        w.destroy(b.object());
        w.step(frame);
    }
}

TEST_F(simulation, a_force_off_the_centre_turns_the_body) {
    auto& b = body_on(box("plank", {0, 0, 0}, {2, 0.2f, 0.2f}));
    b.set_use_gravity(false);
    // The arm (1, 0, 0) crossed with the force (0, 0, 1) gives (0, -1, 0), hence a turn about -y.
    // The linear speed is the same as for a push through the centre.
    b.add_force_at_position({0, 0, 1}, {1, 0, 0}, force_mode::impulse);
    w.step(frame);
    EXPECT_NEAR(b.velocity().z, 1.0f, 1e-4f);
    EXPECT_LT(b.angular_velocity().y, -0.1f) << "pushing +z at +x turns it about -y";
    EXPECT_NEAR(b.centre_of_mass().x, 0.0f, 1e-5f);
}

TEST_F(simulation, kinematic_moves_push_dynamic_bodies) {
    ground();
    // Both boxes are 1 m wide, so a gap of 1 m lies between their faces. At 4 cm a step the pusher
    // arrives after about 25 of its 50 steps and pushes for the rest.
    auto& pusher = box("pusher", {-2, 0.5f, 0});
    auto& k = body_on(pusher);
    k.set_kinematic(true);
    auto& crate = box("crate", {0, 0.5f, 0});
    auto& c = body_on(crate, 1);
    run(0.5);
    for (int i = 0; i < 50; ++i) {
        // The target is set anew before every step from the current position: 0.04 m per 0.02 s.
        // After 50 steps that makes 2 m, from -2 to 0.
        k.move_position(k.position() + vec3{0.04f, 0, 0}); // 2 m/s
        w.step(frame);
    }
    EXPECT_NEAR(pusher.transform().position().x, 0.0f, 1e-3f);
    EXPECT_GT(crate.transform().position().x, 0.9f) << "pushed ahead of the pusher";
    // Centres of touching 1 m boxes are 1 m apart, so 0.95 allows at most 5 cm of overlap.
    EXPECT_GE(crate.transform().position().x - pusher.transform().position().x, 0.95f) << "not pushed into";
    (void)c;
}

TEST_F(simulation, sleeping_bodies_wake_when_pushed_or_when_their_support_goes) {
    auto& floor = ground();
    auto& b = body_on(box("crate", {0, 0.5f, 0}));
    run(1.5);
    ASSERT_TRUE(b.is_sleeping());
    b.add_force({0, 0, 3}, force_mode::velocity_change);
    // Checked without a step in between: the push itself must wake the body.
    EXPECT_FALSE(b.is_sleeping());
    run(1.0);
    // The stopping distance is v² / (2 * friction * g) = 9 / 11.77, about 0.76 m, with a friction
    // of 0.6.
    EXPECT_NEAR(b.position().z, 9.0f / (2.0f * 0.6f * 9.81f), 0.1f) << "slides until friction stops it";
    run(3.0);
    // Has to hold before the floor goes, or the last part would show a body falling that was awake
    // anyway.
    ASSERT_TRUE(b.is_sleeping()) << "friction stops it again";
    floor.set_enabled(false);
    run(0.5);
    // Half a second of free fall is about 1.2 m, which takes the centre from 0.5 to roughly -0.7.
    EXPECT_LT(b.position().y, -0.5f) << "it falls once the ground is gone";
}

TEST_F(simulation, a_knocked_body_restarts_its_sleep_timer_and_never_falls_asleep_mid_tumble) {
    ground();
    auto& crate = body_on(box("crate", {0, 0.5f, 0}));
    auto& ball = body_on(sphere("ball", {-1.5f, 0.5f, 0}), 5);
    const float sleep_time = pw.settings().sleep_time;
    const float sleep_speed = pw.settings().sleep_speed;
    // Stops at 70 percent of the sleep time. If the knock did not restart the timer, the crate
    // would fall asleep after the remaining 30 percent, perhaps while still tumbling.
    run(sleep_time * 0.7f); // both at rest, not yet asleep: the crate's timer runs
    ASSERT_FALSE(crate.is_sleeping());
    ball.set_velocity({10, 0, 0}); // wakes the ball only; the crate is knocked through the contact
    float t = 0, last_fast = 0, top_speed = 0;
    bool slept = false;
    for (int i = 0; i < 250 && !slept; ++i) {
        w.step(frame);
        t += frame;
        // The larger of linear and angular speed, so a crate spinning almost on the spot still
        // counts as fast.
        const float speed = std::max(crate.speed(), crate.angular_velocity().length());
        top_speed = std::max(top_speed, speed);
        // Keeps the time of the latest step that ended at or above the sleep speed; the quiet
        // spell is measured from there.
        if (speed >= sleep_speed) last_fast = t;
        slept = crate.is_sleeping();
    }
    EXPECT_GT(top_speed, 1.0f) << "the ball knocked the crate";
    ASSERT_TRUE(slept) << "it comes to rest again";
    // Times here are sums of whole frames, so half a frame of slack absorbs float rounding without
    // letting the body sleep a full step early.
    EXPECT_GE(t - last_fast, sleep_time - frame * 0.5f) << "asleep only after a full sleep time of being slow";
}

TEST_F(simulation, the_angular_speed_cap_holds) {
    struct cap_case {
        float cap; // rad/s
        vec3 spin; // rad/s
    };
    // The middle spin has length 500 over two axes. Capped at 50 it should become (30, 0, -40):
    // scaled as a whole, since clamping each component alone would bend the axis.
    const cap_case cases[] = {{50.0f, {0, 500, 0}}, {50.0f, {300, 0, -400}}, {7.0f, {0, 0, 500}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cap);
        pw.settings().max_angular_speed = c.cap;
        auto& b = body_on(sphere("top", {0, 10, 0}));
        b.set_use_gravity(false);
        // Without drag the cap is the one thing that lowers the spin, so the speed must land on it
        // and not below.
        b.set_angular_drag(0);
        b.set_angular_velocity(c.spin);
        w.step(frame);
        EXPECT_NEAR(b.angular_velocity().length(), c.cap, c.cap * 1e-4f);
        EXPECT_NEAR(vec3::dot(b.angular_velocity().normalized(), c.spin.normalized()), 1.0f, 1e-5f) << "same axis";
        w.destroy(b.object());
        w.step(frame);
    }
}

TEST_F(simulation, switching_a_body_off_drops_its_velocity) {
    auto& b = body_on(sphere("ball", {0, 0, 0}));
    b.set_use_gravity(false);
    b.set_velocity({0, 0, 3});
    w.step(frame);
    // Off and on again with no step between; the velocity must already be gone when the object is
    // back.
    b.object().set_active(false);
    b.object().set_active(true);
    EXPECT_EQ(b.velocity(), vec3{});
    const vec3 at = b.position();
    run(0.2);
    EXPECT_EQ(b.position(), at);
}

TEST_F(simulation, bounciness_sends_a_ball_back_up) {
    ground();
    auto& ball = sphere("ball", {0, 3.5f, 0});
    auto rubber = engine::physic_material::make("rubber");
    rubber->bounciness = 0.9f;
    // Takes the larger bounciness of the two touching materials, so the ground's own value cannot
    // lower the ball's 0.9.
    rubber->bounce_combine = engine::material_combine::maximum;
    ball.set_material(rubber);
    auto& b = body_on(ball);
    float top_after = 0;
    bool landed = false;
    for (int i = 0; i < 150; ++i) {
        w.step(frame);
        // Upward speed first appears after the bounce. Without this flag the starting height of
        // 3.5 would count as the top and the test would pass without any bounce.
        if (b.velocity().y > 0) landed = true;
        if (landed) top_after = std::max(top_after, ball.transform().position().y);
    }
    // The ball falls 3 m. Keeping 0.9 of its speed keeps 0.81 of the height, about 2.4 m above the
    // resting height of 0.5, so 1.5 is a loose lower bound.
    EXPECT_GT(top_after, 1.5f) << "bounced back to most of its height";
    EXPECT_EQ(ball.material(), rubber) << "shared by identity";
}

// Contact calls come once the step is finished; handlers may change the scene freely.
class switch_off_other : public engine::component_of<switch_off_other> {
public:
    explicit switch_off_other(engine::handle<scene_object> other) : other_(std::move(other)) {}
    void on_collision_enter(const engine::collision&) override {
        // The handle is resolved at the time of the call, and the check covers an object that no
        // longer exists.
        if (auto* o = other_.get()) o->set_active(false);
    }

private:
    engine::handle<scene_object> other_;
};

TEST_F(simulation, contact_calls_come_after_the_step_and_reach_switched_off_components) {
    ground();
    // Equal heights make both balls land in the same step, which the test depends on: both enters
    // must be due before the first handler runs.
    auto& first = sphere("first", {0, 0.6f, 0});
    auto& second = sphere("second", {3, 0.6f, 0});
    body_on(first);
    body_on(second);
    auto& first_rec = record(first.object(), "first");
    auto& second_rec = record(second.object(), "second");
    second_rec.set_enabled(false);
    first.object().add_component<switch_off_other>(engine::handle<scene_object>(second.object()));
    // Stops right after the step with the first contact, so the positions compared below are still
    // those of that step. The limit of 50 ends the loop if nothing lands.
    for (int i = 0; i < 50 && journal.empty(); ++i) w.step(frame);
    // Both landed in the same step: the second hears its enter although the first's handler switched it off.
    EXPECT_EQ(count("first:collision_enter:ground"), 1);
    EXPECT_EQ(count("second:collision_enter:ground"), 1);
    EXPECT_FALSE(second.object().active_self());
    EXPECT_NEAR(first_rec.position_at_enter.y, first.transform().position().y, 1e-6f)
        << "the handler saw the finished step";
    EXPECT_GT(first_rec.position_at_enter.y, 0.5f - 0.02f);
    // Empties the journal, so the next comparison sees just what the following step adds.
    take();
    w.step(frame);
    // The exit arrives one step after the switch-off, although both the second object and its
    // recorder are off by then.
    EXPECT_EQ(take(), (list{"second:collision_exit:ground"}));
}

TEST_F(simulation, owned_physics_goes_with_its_world) {
    pw.settings().gravity = {0, -1, 0};
    EXPECT_EQ(engine::physics_world::current(), &pw);
    EXPECT_EQ(pw.gravity(), (vec3{0, -1, 0}));
}

TEST(physics_lifetime, a_physics_world_gone_before_its_objects_leaves_their_transforms_safe) {
    engine::world w;
    // Held by pointer so that it can end before w; as a plain local declared after w it would end
    // before it too, but no code could run in between.
    auto pw = std::make_unique<engine::physics_world>(w);
    auto& kept = w.create_object("kept");
    kept.add_component<engine::box_collider>(vec3{1, 1, 1});
    auto& dying = w.create_object("dying");
    dying.add_component<engine::sphere_collider>(0.5f);
    dying.add_component<engine::rigid_body>();
    w.step(0.02f);
    // Leaves a pending move on an object that is also about to be destroyed, so the physics world
    // ends with both still open.
    dying.transform().set_position({0, 5, 0}); // noted for the next placement
    w.destroy(dying);                          // still in memory until the end of the frame
    pw.reset();
    kept.transform().set_position({1, 2, 3}); // nothing follows it any more
    w.step(0.02f);
    EXPECT_EQ(engine::physics_world::current(), nullptr);
}

} // namespace
} // namespace physics_test
