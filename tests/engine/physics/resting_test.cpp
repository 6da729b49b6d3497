// Bodies at rest cost nothing until something touches them: switching far-away colliders on and off leaves them
// asleep, their contacts are kept (and still reported) while they sleep, and a change next to them is seen.
#include "physics_fixture.h"

namespace physics_test {
namespace {

class resting : public physics_fixture {
public:
    // Two rows of three crates, the second row on top of the first.
    std::vector<engine::rigid_body*> pile(vec3 at) {
        std::vector<engine::rigid_body*> crates;
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 3; ++i) {
                const vec3 p = at + vec3{static_cast<float>(i) * 1.2f, 0.5f + static_cast<float>(row), 0};
                crates.push_back(&body_on(box("crate", p), 5));
            }
        return crates;
    }
    static bool all_asleep(const std::vector<engine::rigid_body*>& bodies) {
        for (const auto* b : bodies)
            if (!b->is_sleeping()) return false;
        return true;
    }
};

TEST_F(resting, a_pooled_projectile_switched_on_and_off_leaves_a_sleeping_pile_asleep) {
    ground();
    const auto crates = pile({-10, 0, 0});
    // The pool keeps its shell switched off between uses.
    auto& shell = sphere("shell", {8, 3, 0}, 0.05f);
    auto& shell_body = body_on(shell, 0.02f);
    shell.object().set_active(false);
    run(3.0);
    ASSERT_TRUE(all_asleep(crates));
    for (int shot = 0; shot < 5; ++shot) {
        shell.object().transform().set_position({8, 3, static_cast<float>(shot)});
        shell.object().set_active(true);
        shell_body.set_velocity({0, 0, 20});
        run(0.2);
        EXPECT_FALSE(shell_body.is_sleeping()) << "the shell itself flies";
        shell.object().set_active(false);
        w.step(frame);
        EXPECT_TRUE(all_asleep(crates)) << "shot " << shot;
    }
}

TEST_F(resting, a_sleeping_pile_keeps_reporting_its_contacts_and_wakes_only_where_touched) {
    ground();
    const auto left = pile({-10, 0, 0});
    const auto right = pile({10, 0, 0});
    auto& rec = record(left.front()->object(), "crate");
    run(3.0);
    ASSERT_TRUE(all_asleep(left) && all_asleep(right));
    const int stays = rec.stays;
    run(0.5);
    EXPECT_EQ(rec.stays - stays, 25 * 2) << "stays with the ground and the crate above, every step while asleep";
    // A crate switched on right next to the right pile's top row touches one crate there.
    auto& dropped = box("dropped", {10.0f + 2 * 1.2f + 1.0f, 1.5f, 0});
    body_on(dropped, 5);
    w.step(frame);
    EXPECT_TRUE(all_asleep(left)) << "nothing touched the left pile";
    EXPECT_FALSE(right.back()->is_sleeping()) << "the crate it touches wakes";
}

// Takes contact enters only: the engine's empty stay step is its own.
class enter_counter : public engine::component_of<enter_counter> {
public:
    void on_collision_enter(const engine::collision& /*contact*/) override { ++enters; }
    int enters = 0;
};

TEST_F(resting, a_sleeping_pairs_stays_reach_only_the_components_with_a_stay_step) {
    ground();
    const auto crates = pile({0, 0, 0});
    engine::scene_object& crate = crates.front()->object();
    auto& counter = crate.add_component<enter_counter>();
    auto& rec = record(crate, "crate");
    run(3.0);
    ASSERT_TRUE(all_asleep(crates));
    const int stays = rec.stays;
    run(0.5);
    EXPECT_EQ(rec.stays - stays, 25 * 2) << "the sleeping crate still reports it touches the ground and the crate above";
    EXPECT_TRUE(counter.lacks_step(engine::component::stay_collision)) << "left out of the stays";
    EXPECT_FALSE(rec.lacks_step(engine::component::stay_collision));
    EXPECT_EQ(counter.enters, 2) << "its enters still come: the ground and the crate above";
    // A stay step added to a crate after it fell asleep gets its stays from the next step on.
    auto& late = record(crates.back()->object(), "late");
    w.step(frame);
    EXPECT_GT(late.stays, 0);
}

TEST_F(resting, a_static_collider_moved_under_a_sleeping_body_keeps_or_ends_their_contact) {
    auto& plank = box("plank", {0, -0.5f, 0}, {4, 1, 4});
    auto& crate = body_on(box("crate", {0, 0.5f, 0}));
    auto& rec = record(crate.object(), "crate");
    run(2.0);
    ASSERT_TRUE(crate.is_sleeping());
    EXPECT_EQ(take(), (list{"crate:collision_enter:plank"}));
    plank.transform().set_position({0.5f, -0.5f, 0}); // still under it
    const int stays = rec.stays;
    run(0.2);
    EXPECT_EQ(rec.stays - stays, 10);
    EXPECT_EQ(take(), list{}) << "the contact goes on";
    plank.transform().set_position({0, -0.5f, 10});
    w.step(frame);
    EXPECT_EQ(take(), (list{"crate:collision_exit:plank"})) << "the kept contact is not reported any more";
}

TEST_F(resting, a_sleeping_body_wakes_when_its_own_collider_turns_into_a_trigger_and_falls) {
    ground();
    // A bird standing on its feet: a solid box under it, a sphere above the ground that is a trigger.
    auto& feet = box("feet", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
    auto& bird = body_on(feet, 6);
    engine::scene_object& chest = w.create_object("chest", &feet.object());
    chest.transform().set_local_position({0, 1.0f, 0});
    auto& breast = chest.add_component<engine::sphere_collider>(0.4f);
    breast.set_trigger(true);
    const auto crates = pile({-10, 0, 0});
    run(3.0);
    ASSERT_TRUE(bird.is_sleeping());
    ASSERT_TRUE(all_asleep(crates));
    const float standing = bird.position().y;
    // Killed: the feet give way to the breast.
    feet.set_trigger(true);
    breast.set_trigger(false);
    EXPECT_FALSE(bird.is_sleeping()) << "woken at once, not at the next touch";
    run(1.0);
    EXPECT_LT(bird.position().y, standing - 0.3f) << "it fell onto its breast";
    EXPECT_GT(bird.position().y, -1.0f) << "and rests on it";
    EXPECT_TRUE(all_asleep(crates)) << "nothing near the crates changed";
}

TEST_F(resting, a_sleeping_body_on_a_collider_turned_into_a_trigger_wakes_and_falls_through_it) {
    ground();
    auto& shelf = box("shelf", {0, 2.5f, 0}, {3, 0.2f, 3});
    auto& crate = body_on(box("crate", {0, 3.1f, 0}));
    auto& far_crate = body_on(box("far crate", {12, 0.5f, 0}));
    run(3.0);
    ASSERT_TRUE(crate.is_sleeping());
    ASSERT_TRUE(far_crate.is_sleeping());
    shelf.set_trigger(true);
    run(1.5);
    EXPECT_LT(crate.position().y, 1.0f) << "down on the ground";
    EXPECT_TRUE(far_crate.is_sleeping());
    // A reshape is no switch: a crate resting on a shelf that grows a little sleeps on.
    shelf.set_trigger(false);
    auto& top = body_on(box("top", {0, 3.1f, 0}));
    run(3.0);
    ASSERT_TRUE(top.is_sleeping());
    shelf.set_size({3.2f, 0.2f, 3.2f});
    w.step(frame);
    EXPECT_TRUE(top.is_sleeping());
}

// Casts a ray down through the body every physics step and notes where it hit and where the body was then.
class prober : public engine::component_of<prober> {
public:
    explicit prober(engine::rigid_body* target) : target_(target) {}
    void on_physics_step() override {
        const vec3 at = target_->position();
        engine::ray_hit hit;
        const bool found = engine::physics_world::current()->ray_cast(at + vec3{0, 5, 0}, {0, -1, 0}, hit, 10.0f);
        worst = std::max(worst, found ? std::fabs(hit.point.y - (at.y + 0.5f)) : 1e9f);
        ++probes;
    }
    float worst = 0; // metres between the hit and the body's top as the step left it
    int probes = 0;

private:
    engine::rigid_body* target_;
};

TEST_F(resting, a_query_from_a_physics_step_sees_bodies_where_the_last_step_left_them) {
    ground();
    auto& ball = body_on(sphere("ball", {0, 6, 0}));
    ball.set_velocity({0.5f, 0, 0});
    auto& probe = w.create_object("probe").add_component<prober>(&ball);
    w.step(frame); // the probe starts
    probe.probes = 0;
    const std::uint64_t before = pw.steps();
    for (int i = 0; i < 40; ++i) w.step(frame * 3); // about three physics steps a frame
    EXPECT_GT(probe.probes, 100);
    EXPECT_EQ(static_cast<std::uint64_t>(probe.probes), pw.steps() - before);
    EXPECT_LT(probe.worst, 1e-4f);
}

} // namespace
} // namespace physics_test
