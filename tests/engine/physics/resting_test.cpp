// Bodies at rest cost nothing until something touches them: switching far-away colliders on and off leaves them
// asleep, their contacts are kept (and still reported) while they sleep, and a change next to them is seen.
#include <set>
#include <string>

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
    EXPECT_EQ(rec.stays - stays, 25 * 2)
        << "the sleeping crate still reports it touches the ground and the crate above";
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

// Two piles of three columns (each column a crate on a crate: its own island, 0.2 m from the next) on the ground.
class resting_islands : public resting {
public:
    resting_islands() {
        ground();
        left = pile({-10, 0, 0});
        right = pile({10, 0, 0});
    }
    // Steps for `seconds`, noting every crate that is awake after any step.
    std::set<const engine::rigid_body*> woken_over(double seconds) {
        std::set<const engine::rigid_body*> woken;
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5); ++i) {
            w.step(frame);
            for (const auto* pile : {&left, &right})
                for (const auto* b : *pile)
                    if (!b->is_sleeping()) woken.insert(b);
        }
        return woken;
    }
    std::vector<engine::rigid_body*> left, right; // bottom row 0..2, top row 3..5
};

TEST_F(resting_islands, a_sleeping_island_is_neither_collided_nor_carried_by_the_steps) {
    run(0.2);
    EXPECT_EQ(pw.step_contacts(), 12u) << "falling asleep: two piles of 3 on the ground and 3 on each other";
    run(2.8);
    ASSERT_TRUE(all_asleep(left) && all_asleep(right));
    EXPECT_EQ(pw.step_contacts(), 0u) << "no pair at rest is looked at or copied";
    EXPECT_EQ(pw.resting_pairs(), 12u);
    // A ball rolling far away costs only its own contact.
    auto& ball = body_on(sphere("ball", {0, 0.5f, 8}));
    ball.set_velocity({2, 0, 0});
    run(0.1);
    EXPECT_EQ(pw.step_contacts(), 1u);
    EXPECT_EQ(pw.resting_pairs(), 12u);
    EXPECT_TRUE(all_asleep(left) && all_asleep(right));
}

TEST_F(resting_islands, a_crate_dropped_onto_a_sleeping_column_wakes_that_column_only) {
    record(right[0]->object(), "bottom");
    run(3.0);
    ASSERT_TRUE(all_asleep(left) && all_asleep(right));
    take();
    auto& dropped = body_on(box("dropped", {10, 3.0f, 0}, {0.6f, 0.6f, 0.6f}));
    const auto woken = woken_over(1.0);
    EXPECT_EQ(take(), list{}) << "woken from rest, the crate below keeps touching the ground and the one above";
    EXPECT_TRUE(woken.count(right[3]) == 1 && woken.count(right[0]) == 1)
        << "the top crate it lands on and, through it, the one below";
    for (const auto* b : {right[1], right[2], right[4], right[5]}) EXPECT_EQ(woken.count(b), 0u) << "other columns";
    for (const auto* b : left) EXPECT_EQ(woken.count(b), 0u) << "the far pile";
    EXPECT_GT(dropped.position().y, 2.0f) << "it rests on the column";
    // Once all sleep again, nothing is carried but the pairs at rest.
    run(3.0);
    ASSERT_TRUE(all_asleep(right) && dropped.is_sleeping());
    EXPECT_EQ(pw.step_contacts(), 0u);
    EXPECT_EQ(pw.resting_pairs(), 13u);
}

TEST_F(resting_islands, a_sleeping_crate_moved_by_a_script_wakes_and_its_pairs_end_while_the_others_stay) {
    auto& top = record(right[3]->object(), "top");
    auto& bottom = record(right[0]->object(), "bottom");
    auto& other = record(right[4]->object(), "other");
    run(3.0);
    ASSERT_TRUE(all_asleep(right));
    take();
    const int top_stays = top.stays, bottom_stays = bottom.stays, other_stays = other.stays;
    run(0.2);
    EXPECT_EQ(bottom.stays - bottom_stays, 10 * 2) << "asleep: with the ground and the crate on it, every step";
    EXPECT_EQ(top.stays - top_stays, 10);
    // The top crate is carried off by a script moving its transform.
    right[3]->object().transform().set_position({10, 0.5f, 6});
    w.step(frame);
    EXPECT_FALSE(right[3]->is_sleeping()) << "moved by its transform: it wakes";
    EXPECT_EQ(take(), (list{"top:collision_enter:ground", "bottom:collision_exit:crate", "top:collision_exit:crate"}))
        << "in pair order: the ground was made first";
    const int after_bottom = bottom.stays, after_other = other.stays;
    run(0.2);
    EXPECT_EQ(take(), list{}) << "each exit once";
    EXPECT_EQ(bottom.stays - after_bottom, 10) << "the ground only";
    EXPECT_EQ(other.stays - after_other, 10) << "a crate of another column goes on as it was";
    EXPECT_EQ(other_stays + 10 + 1, after_other) << "and had its stays all along";
    EXPECT_TRUE(right[4]->is_sleeping() && right[0]->is_sleeping());
}

TEST_F(resting_islands, a_sleeping_crate_destroyed_ends_its_pairs_at_rest_once) {
    record(right[0]->object(), "bottom");
    run(3.0);
    ASSERT_TRUE(all_asleep(right));
    take();
    w.destroy(right[3]->object());
    run(0.2);
    EXPECT_EQ(take(), (list{"bottom:collision_exit:crate"}));
    EXPECT_FALSE(right[0]->is_sleeping()) << "what it rested on wakes";
    EXPECT_EQ(pw.resting_pairs(), 10u) << "its pair and the woken crate's are not at rest";
    run(2.0);
    EXPECT_EQ(take(), list{});
    EXPECT_TRUE(right[0]->is_sleeping());
    EXPECT_EQ(pw.resting_pairs(), 11u);
}

// A slab with crates asleep on it, made both before it and after it (so that it is the first collider of some pairs
// and the second of others), beside a field of crates asleep on the ground: destroying the slab ends exactly its
// own pairs, each once and in pair order (the crates made first, in the order they were made, not where they
// stand), and the field's pairs stay at rest.
TEST_F(resting, a_slab_destroyed_among_many_resting_pairs_ends_its_own_pairs_once_in_pair_order) {
    const float xs[] = {6, -6, 2, -2};
    std::vector<engine::rigid_body*> on_slab;
    const auto crate = [&](int i) {
        auto& c = box("crate" + std::to_string(i), {xs[i], 0.5f, 0});
        record(c.object(), "crate" + std::to_string(i));
        on_slab.push_back(&body_on(c, 5));
    };
    crate(0);
    crate(1);
    auto& slab = box("slab", {0, -0.5f, 0}, {16, 1, 4});
    crate(2);
    crate(3);
    box("ground", {0, -0.5f, 30}, {40, 1, 20});
    std::vector<engine::rigid_body*> field;
    for (int i = 0; i < 30; ++i) {
        auto& c =
            box("field", {static_cast<float>(i % 10) * 2.0f - 9.0f, 0.5f, 25.0f + static_cast<float>(i / 10) * 2.0f});
        record(c.object(), "field");
        field.push_back(&body_on(c, 5));
    }
    run(3.0);
    ASSERT_TRUE(all_asleep(on_slab) && all_asleep(field));
    ASSERT_EQ(pw.resting_pairs(), 34u);
    take();
    w.destroy(slab.object());
    w.step(frame);
    EXPECT_EQ(take(), (list{"crate0:collision_exit:slab", "crate1:collision_exit:slab", "crate2:collision_exit:slab",
                            "crate3:collision_exit:slab"}));
    run(0.5);
    EXPECT_EQ(take(), list{}) << "each exit once; the field's pairs go on at rest";
    EXPECT_EQ(pw.resting_pairs(), 30u);
    EXPECT_TRUE(all_asleep(field));
}

// A field of crates asleep on the ground, unloaded in three waves (every third crate, then the rest, then a new field
// made and unloaded again): the ground hears each destroyed crate's exit once, in the order they were destroyed, and
// never one of a crate still there.
TEST_F(resting, a_field_at_rest_unloaded_in_waves_ends_each_crates_pair_once) {
    record(ground().object(), "ground");
    for (int round = 0; round < 2; ++round) {
        std::vector<engine::rigid_body*> crates;
        for (int i = 0; i < 90; ++i)
            crates.push_back(&body_on(box("c" + std::to_string(i), {static_cast<float>(i % 15) * 2.0f - 15.0f, 0.5f,
                                                                    static_cast<float>(i / 15) * 2.0f - 6.0f}),
                                      5));
        run(3.0);
        ASSERT_TRUE(all_asleep(crates));
        ASSERT_EQ(pw.resting_pairs(), 90u);
        take();
        list first, rest;
        for (int i = 89; i >= 0; --i) {
            list& wave = i % 3 == 1 ? first : rest;
            wave.push_back("ground:collision_exit:c" + std::to_string(i));
            if (i % 3 == 1) w.destroy(crates[static_cast<std::size_t>(i)]->object());
        }
        w.step(frame);
        EXPECT_EQ(take(), first) << "round " << round;
        for (int i = 89; i >= 0; --i)
            if (i % 3 != 1) w.destroy(crates[static_cast<std::size_t>(i)]->object());
        w.step(frame);
        EXPECT_EQ(take(), rest) << "round " << round;
        run(0.2);
        EXPECT_EQ(take(), list{});
        EXPECT_EQ(pw.resting_pairs(), 0u);
    }
}

TEST_F(resting, a_sleeping_crate_in_a_trigger_zone_reports_its_stays_and_its_exit_when_carried_out) {
    ground();
    auto& zone = box("zone", {0, 1, 0}, {4, 2, 4});
    zone.set_trigger(true);
    auto& zone_rec = record(zone.object(), "zone");
    auto& crate = body_on(box("crate", {0, 0.5f, 0}));
    run(3.0);
    ASSERT_TRUE(crate.is_sleeping());
    EXPECT_EQ(take(), (list{"zone:trigger_enter:crate"}));
    const int stays = zone_rec.stays;
    run(0.2);
    EXPECT_EQ(zone_rec.stays - stays, 10) << "asleep in the zone: a stay every step";
    crate.set_position({8, 0.5f, 0});
    w.step(frame);
    EXPECT_EQ(take(), (list{"zone:trigger_exit:crate"}));
    EXPECT_FALSE(crate.is_sleeping());
    const int after = zone_rec.stays;
    run(0.2);
    EXPECT_EQ(zone_rec.stays, after) << "no stays once out";
}

// Notes the contact points of every stay it hears.
class stay_points : public engine::component_of<stay_points> {
public:
    void on_collision_stay(const engine::collision& c) override {
        ++stays;
        points = c.contacts.size();
        normal = c.contacts.empty() ? vec3{} : c.contacts.front().normal;
    }
    int stays = 0;
    std::size_t points = 0;
    vec3 normal;
};

TEST_F(resting, a_sleeping_crates_stays_carry_its_contact_points) {
    ground();
    auto& crate = body_on(box("crate", {0, 0.5f, 0}));
    auto& seen = crate.object().add_component<stay_points>();
    run(3.0);
    ASSERT_TRUE(crate.is_sleeping());
    ASSERT_EQ(pw.resting_pairs(), 1u);
    seen.points = 0;
    const int stays = seen.stays;
    w.step(frame);
    EXPECT_EQ(seen.stays, stays + 1);
    EXPECT_EQ(seen.points, 4u) << "the corners of its face on the ground";
    EXPECT_GT(seen.normal.y, 0.99f) << "towards the crate";
}

TEST_F(resting, a_static_collider_moved_beside_a_sleeping_crate_has_it_look_again_without_new_calls) {
    ground();
    auto& crate = body_on(box("crate", {0, 0.5f, 0}));
    auto& rec = record(crate.object(), "crate");
    // A post whose bounds overlap the crate's after the move, its sphere clear of the crate's edge.
    auto& post = sphere("post", {5, 0.5f, 5});
    run(3.0);
    ASSERT_TRUE(crate.is_sleeping());
    EXPECT_EQ(take(), (list{"crate:collision_enter:ground"}));
    post.transform().set_position({0.9f, 0.5f, 0.9f});
    const int stays = rec.stays;
    w.step(frame);
    EXPECT_EQ(rec.stays, stays + 1) << "one stay with the ground, found again";
    EXPECT_EQ(take(), list{}) << "no second enter";
    EXPECT_TRUE(crate.is_sleeping()) << "nothing touched it";
    run(0.2);
    EXPECT_EQ(rec.stays, stays + 11);
    EXPECT_EQ(pw.resting_pairs(), 1u);
}

TEST_F(resting, a_static_collider_moved_away_from_a_crate_asleep_just_above_it_ends_their_contact) {
    // The crate floats 5 mm over the plank: touching (within the contact offset), bounds apart.
    auto& plank = box("plank", {0, -0.5f, 0}, {4, 1, 4});
    auto& crate = body_on(box("crate", {0, 0.505f, 0}));
    crate.set_use_gravity(false);
    auto& rec = record(crate.object(), "crate");
    run(2.0);
    ASSERT_TRUE(crate.is_sleeping());
    EXPECT_EQ(take(), (list{"crate:collision_enter:plank"}));
    const int stays = rec.stays;
    run(0.2);
    EXPECT_EQ(rec.stays - stays, 10) << "asleep, its contact goes on";
    plank.transform().set_position({0, -0.5f, 10});
    w.step(frame);
    EXPECT_EQ(take(), (list{"crate:collision_exit:plank"}));
    const int after = rec.stays;
    run(0.2);
    EXPECT_EQ(rec.stays, after) << "no stays once the plank is gone";
    EXPECT_TRUE(crate.is_sleeping()) << "the plank's bounds never touched it";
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
