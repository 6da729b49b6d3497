// The hunting game's own enemies on a small field: a ground animal and a bird against a standing player, with the
// level controller's kill target and the UI manager's kill count.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/ui_image.h"
#include "framework/characters/health/fp_health.h"
#include "missions/EnemyScript.h"
#include "missions/FlyingAi.h"
#include "missions/FlyingAiEvents.h"
#include "missions/GameController.h"
#include "missions/enemy_body.h"
#include "shell/UiManager.h"
#include "support/scene_host.h"

namespace {

// Fifty steps a second: frames(50) is one second, and the frame counts below are times in this
// unit.
constexpr float dt = 0.02f;

// Every test starts with the two managers, a ground and a player with health, but no enemy. The
// members have their initial values before the constructor's body runs, so the host is ready there
// and the pointers set there stay.
class hunting_enemies : public ::testing::Test {
protected:
    hunting_enemies() {
        engine::world& w = host.world();
        w.create_object("UiManager").add_component<UiManager>();
        game = &w.create_object("GameController").add_component<GameController>();
        engine::scene_object& ground = w.create_object("Ground");
        // The box is 1 high, so its centre at -0.5 puts the walking surface at y = 0.
        ground.transform().set_position({0, -0.5f, 0});
        ground.add_component<engine::box_collider>(engine::vec3{200, 1, 200});
        player = &w.create_object("Player");
        player->set_tag("Player");
        // The 1.8 high box round y = 1 reaches from 0.1 to 1.9, just clear of the ground.
        player->transform().set_position({0, 1, 0});
        player->add_component<engine::box_collider>(engine::vec3{0.6f, 1.8f, 0.6f});
        health = &player->add_component<TarvikFPSRuntime::FPHealth>();
        // The enemies find their target through the controller; a test that clears this leaves
        // them with no player, though the object is still there.
        game->PlayerTransform = player->transform();
    }

    // Has no waypoints and is not set moving; a test adds what it needs. One that wants another
    // full health sets it before stepping the first frame.
    EnemyScript& animal(engine::vec3 at) {
        engine::world& w = host.world();
        engine::scene_object& o = w.create_object("Lion");
        o.transform().set_position(at);
        o.add_component<engine::nav_agent>();
        o.add_component<engine::animator>();
        auto& e = o.add_component<EnemyScript>();
        engine::scene_object& bar = w.create_object("Bar", &o);
        e.HealthObject = bar;
        e.Healthbar = bar.add_component<engine::ui_image>();
        return e;
    }

    // Flight points lie 8 units away along x and z at the bird's own height. Without them the bird
    // is in its Ground state in the tests below.
    FlyingAi& bird(engine::vec3 at, bool with_flight_points) {
        engine::world& w = host.world();
        engine::scene_object& o = w.create_object("Vulture");
        o.transform().set_position(at);
        auto& ai = o.add_component<FlyingAi>();
        o.add_component<engine::sphere_collider>(0.5f);
        ai.rb = o.add_component<engine::rigid_body>();
        // Physics may move the bird but not tip it over when it touches something.
        ai.rb->set_freeze_rotation(true);
        engine::scene_object& model = w.create_object("Model", &o);
        ai.animator = model.add_component<engine::animator>();
        // The clip events arrive on the model, beside its animator, and this component passes them
        // up to the AI on the parent.
        model.add_component<FlyingAiEvents>().CurrentAi = ai;
        engine::scene_object& wings = w.create_object("Wings", &o);
        ai.allcoliiders.emplace_back(wings.add_component<engine::box_collider>(engine::vec3{1.5f, 0.2f, 0.5f}));
        engine::scene_object& feet = w.create_object("Feet", &o);
        ai.GroundCollider = feet.add_component<engine::box_collider>(engine::vec3{0.4f, 0.4f, 0.4f});
        if (with_flight_points)
            for (engine::vec3 p : {at + engine::vec3{8, 0, 0}, at + engine::vec3{0, 0, 8}}) {
                engine::scene_object& point = w.create_object("FlightPoint");
                point.transform().set_position(p);
                ai.flyingWaypoints.emplace_back(point.transform());
            }
        return ai;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) host.world().step(dt);
    }
    int kills() const { return game->CurrentKills; }

    support::scene_host host{support::first_start::skipped};
    GameController* game = nullptr;
    engine::scene_object* player = nullptr;
    TarvikFPSRuntime::FPHealth* health = nullptr;
    // Total damage since the start, not that of one strike, so tests with several strikes compare
    // it before and after.
    int taken() const { return health->maxHealth - health->GetHealth(); }
};

TEST_F(hunting_enemies, damage_equal_to_the_health_left_kills_and_reports_one_kill) {
    struct row {
        int max, first, second;
        bool dead;
    };
    // 60 + 40 uses up 100 exactly and kills; 60 + 39 leaves 1 and does not. A second value of 0
    // means no second hit.
    for (const row r : {row{100, 100, 0, true}, row{100, 60, 40, true}, row{100, 60, 39, false}}) {
        EnemyScript& e = animal({30, 0, 30});
        e.maxHealth = r.max;
        frames(1);
        // Each row adds an enemy to the same world and the controller's count runs on, so the row
        // looks at the difference.
        const int before = kills();
        e.TakeDamage(r.first);
        if (r.second > 0) e.TakeDamage(r.second);
        EXPECT_EQ(e.ISDead, r.dead) << r.first << " then " << r.second;
        EXPECT_EQ(kills() - before, r.dead ? 1 : 0);
        if (r.dead) {
            EXPECT_FALSE(e.enabled()) << "the dead enemy's frame step stops";
            EXPECT_FALSE(e.HealthObject->active_self());
        }
    }
}

TEST_F(hunting_enemies, two_lethal_hits_in_one_frame_report_one_kill_and_the_body_goes_three_seconds_later) {
    EnemyScript& e = animal({30, 0, 30});
    frames(1);
    e.TakeDamage(150);
    e.TakeDamage(150);
    EXPECT_EQ(kills(), 1);
    // From 100 the first hit leads to -50 and the second to -200. The health is not held at 0, so
    // code that asks for death must not test for equality with 0.
    EXPECT_EQ(e.currentHealth, -200) << "hits after death still lower the health";
    // 149 steps are 2.98 s, when the body must still be there; two more make 3.02 s, when it must
    // be gone.
    frames(149);
    EXPECT_TRUE(e.object().active_self());
    frames(2);
    EXPECT_FALSE(e.object().active_self());
}

TEST_F(hunting_enemies, a_hit_on_the_body_reaches_each_enemy_kind_above_it_unless_its_full_health_is_below_zero) {
    EnemyScript& e = animal({30, 0, 30});
    auto& both = e.object().add_component<FlyingAi>(); // a rider on a beast: both take the hit
    // The hit component sits on a child without an enemy script of its own, so it has to look
    // upward for the enemies.
    engine::scene_object& leg = host.world().create_object("Leg", &e.object());
    auto& body = leg.add_component<enemy_body>();
    frames(1);
    body.TakeDamage(10);
    EXPECT_EQ(e.currentHealth, 90);
    EXPECT_EQ(both.currentHealth, 90);
    // Changed after the first frame: the health left stays at 90, but the body reads the full
    // health anew at each hit.
    e.maxHealth = 0;
    body.TakeDamage(10);
    EXPECT_EQ(e.currentHealth, 80) << "a full health of 0 still takes the hit";
    e.maxHealth = -1;
    body.TakeDamage(10);
    EXPECT_EQ(e.currentHealth, 80) << "a negative full health: the gun does not hurt it";
    // The two are judged apart: the beast's negative full health does not shield the rider, who
    // has now taken three hits of 10.
    EXPECT_EQ(both.currentHealth, 70);
}

TEST_F(hunting_enemies, a_negative_amount_hurts_like_a_positive_one) {
    EnemyScript& e = animal({30, 0, 30});
    frames(1);
    e.TakeDamage(-30);
    // The amount's size is what is subtracted, 100 - 30; subtracting the signed value would have
    // healed to 130.
    EXPECT_EQ(e.currentHealth, 70);
}

TEST_F(hunting_enemies, an_animal_without_waypoints_never_patrols_but_charges_once_set_moving_and_hit) {
    EnemyScript& e = animal({30, 0, 0});
    e.StartMoving(); // as a scene event would
    frames(50);
    EXPECT_NEAR(e.transform().position().x, 30, 1e-3) << "no waypoints: it stays";
    e.TakeDamage(10);
    frames(50);
    EXPECT_TRUE(e.animator->get_bool("Run"));
    // One second at RunSpeed, with a tenth allowed for getting under way. The player stands at x =
    // 0, so the charge lowers x.
    EXPECT_LT(e.transform().position().x, 30 - e.RunSpeed * 0.9f) << "hit while moving: it runs at the player";
}

TEST_F(hunting_enemies, an_animal_never_set_moving_stays_where_it_is_when_hit) {
    EnemyScript& e = animal({0, 0, 20});
    frames(1);
    // The hit alone does not start a charge: unlike in the test above, StartMoving was not called.
    e.TakeDamage(10);
    frames(50);
    EXPECT_NEAR(e.transform().position().z, 20, 1e-3);
}

TEST_F(hunting_enemies, the_cooldown_spaces_the_attack_triggers_and_the_strike_hurts_the_player) {
    EnemyScript& e = animal({1.5f, 0, 0});
    e.AttackValue = 7;
    std::vector<double> attacks;
    for (int i = 0; i < 300; ++i) { // six seconds
        frames(1);
        if (e.animator->get_bool("Attack")) {
            attacks.push_back(host.time());
            // The test takes the trigger back itself; left set, the next frame would read the same
            // attack again and count it twice.
            e.animator->reset_trigger("Attack");
            e.OnAttack(); // the clip's strike event
        }
    }
    // Stops the test here when the count is wrong, as the lines below index three entries.
    ASSERT_EQ(attacks.size(), 3u);
    // Two steps of slack, 0.04 s, since an attack can begin only on a frame.
    EXPECT_NEAR(attacks[1] - attacks[0], e.attackCooldown, 2 * dt);
    EXPECT_NEAR(attacks[2] - attacks[1], e.attackCooldown, 2 * dt);
    // Three strikes of 7.
    EXPECT_EQ(taken(), 21);
}

TEST_F(hunting_enemies, a_strike_hurts_the_player_only_within_its_area) {
    struct row {
        float x; // the animal's distance from the player's centre, 1 m up; the ground is always within the area
        int taken;
    };
    // The player's box is 0.6 wide, so its near side is at x = 0.3. From 1.5 that is 1.2 away,
    // inside 2.5; from 4 it is 3.7 away, outside.
    for (const row r : {row{1.5f, 7}, row{4, 0}}) {
        EnemyScript& e = animal({r.x, 0, 0});
        e.OnAttackArea = 2.5f;
        e.AttackValue = 7;
        const int before = taken();
        e.OnAttack();
        EXPECT_EQ(taken() - before, r.taken) << r.x;
        // The animals of earlier rows stay in the world, so each is switched off before the next
        // is made.
        e.object().set_active(false);
    }
}

TEST_F(hunting_enemies, a_strike_finds_a_player_collider_on_any_layer_through_a_crowd_and_nothing_untagged) {
    engine::world& w = host.world();
    player->set_layer(8);
    // A crowd of animals on their own layer inside the strike's area, round the player.
    for (int i = 0; i < 12; ++i) {
        engine::scene_object& other = w.create_object("Crowd");
        other.set_layer(9);
        // Twelve boxes from x = 1.0 to 2.1 all overlap the strike's area, so a search that gave up
        // after the first few colliders could miss the player.
        other.transform().set_position({1.0f + 0.1f * static_cast<float>(i), 1, 0.5f});
        other.add_component<engine::box_collider>(engine::vec3{1, 1, 2});
    }
    EnemyScript& e = animal({1.5f, 0, 0});
    e.OnAttackArea = 2.5f;
    e.AttackValue = 7;
    auto struck = [&] {
        const int before = taken();
        e.OnAttack();
        return taken() - before;
    };
    EXPECT_EQ(struck(), 7) << "the player among the crowd";
    // A second collider of the player, far off, changes nothing: one collider in reach is enough.
    player->add_component<engine::box_collider>(engine::vec3{0.5f, 0.5f, 0.5f}, engine::vec3{30, 0, 0});
    frames(1);
    EXPECT_EQ(struck(), 7) << "one of the player's colliders in reach";

    // The player out of reach: an untagged body on the player's layer in the area is not the player.
    player->transform().set_position({40, 1, 0});
    // Both of the player's colliders have moved along with the object, so neither is in reach any
    // more.
    frames(1);
    engine::scene_object& post = w.create_object("Post");
    post.set_layer(8);
    // Half a unit from the animal and on the player's layer: the missing tag is the one thing that
    // rules it out.
    post.transform().set_position({2, 1, 0});
    post.add_component<engine::box_collider>(engine::vec3{0.3f, 2, 0.3f});
    EXPECT_EQ(struck(), 0);

    // A second object tagged "Player", on a layer of its own, in the area: its collider is found.
    engine::scene_object& saddle = w.create_object("Saddle");
    saddle.set_tag("Player");
    saddle.set_layer(4);
    saddle.transform().set_position({2.5f, 1, 0});
    saddle.add_component<engine::box_collider>(engine::vec3{0.5f, 0.5f, 0.5f});
    // The saddle has no health of its own, yet the 7 points are taken from the player's: the
    // tagged collider decides the reach, not who is hurt.
    EXPECT_EQ(struck(), 7);
    saddle.set_active(false);
    EXPECT_EQ(struck(), 0) << "switched off, it is gone";
}

TEST_F(hunting_enemies, a_walking_animal_stops_while_its_animator_plays_a_hit_an_attack_or_its_death) {
    struct row {
        int layer;
        const char* state;
        bool busy;
    };
    // The layer counts as much as the name: Hit and Attack hold the animal on layer 0 and Death on
    // layer 1, while Death on 0 or Hit on 1 lets it walk on.
    const row rows[] = {{0, "Hit", true},   {0, "Attack", true}, {1, "Death", true},
                        {0, "Death", false}, {0, "Walk", false}, {1, "Hit", false}};
    for (const row r : rows) {
        EnemyScript& e = animal({30, 0, 30});
        engine::scene_object& point = host.world().create_object("Waypoint");
        // Ten units off, so the animal cannot arrive in the one frame that is checked.
        point.transform().set_position({40, 0, 30});
        e.waypoints.emplace_back(point.transform());
        // Keeps the animal's own attack out of the way, so the state set by hand is what decides.
        e.attackRadius = 0;
        frames(1);
        e.StartMoving();
        // Layer 1 has to exist before a state can be set on it.
        e.animator->set_layer_count(2);
        e.animator->set_current_state(r.layer, r.state);
        frames(1);
        EXPECT_EQ(e.navMeshAgent->is_stopped(), r.busy) << r.state << " on layer " << r.layer;
        EXPECT_EQ(e.FollowWaypoints, !r.busy) << r.state << " on layer " << r.layer;
        e.object().set_active(false);
    }
}

TEST_F(hunting_enemies, with_no_player_spawned_an_animal_idles) {
    game->PlayerTransform = nullptr;
    EnemyScript& e = animal({1.5f, 0, 0});
    // Two seconds at the distance where, in the cooldown test, attacks come one after another.
    frames(100);
    EXPECT_FALSE(e.animator->get_bool("Attack"));
    e.TakeDamage(10);
    frames(10);
    EXPECT_NEAR(e.transform().position().x, 1.5f, 1e-3);
}

TEST_F(hunting_enemies, an_enemy_switched_off_before_its_first_frame_adds_nothing_to_the_target) {
    EnemyScript& on = animal({30, 0, 30});
    EnemyScript& off = animal({-30, 0, 30});
    // Before any frame has run: an enemy joins the target in its first active frame, not when it
    // is created.
    off.object().set_active(false);
    FlyingAi& bird_off = bird({0, 10, 30}, true);
    bird_off.object().set_active(false);
    frames(2);
    EXPECT_EQ(game->TotalKills, 1);
    EXPECT_FALSE(on.ISDead);
}

TEST_F(hunting_enemies, a_grounded_bird_takes_off_at_its_first_attack_step_toward_five_units_above_the_player) {
    FlyingAi& b = bird({10, 0.5f, 0}, false);
    frames(5);
    EXPECT_EQ(b.currentState, FlyingAi::AIState::Ground);
    EXPECT_TRUE(b.animator->get_bool("GroundIdle"));
    EXPECT_FALSE(b.animator->get_bool("TakeOff"));
    // The bird is 10 units from the player, so a reach of 20 brings it into attack range without
    // moving either.
    b.attackRadius = 20; // the player comes within reach
    frames(1);
    EXPECT_TRUE(b.animator->get_bool("TakeOff"));
    EXPECT_EQ(b.currentState, FlyingAi::AIState::Flying);
    EXPECT_FALSE(b.rb->use_gravity());
    frames(400);
    // The player's centre is at y = 1, so the bird makes for y = 6; it has 400 steps, eight
    // seconds, to get there.
    const engine::vec3 aim = player->transform().position() + engine::vec3{0, 5, 0};
    EXPECT_LT(engine::distance(b.transform().position(), aim), 1.0f);
}

TEST_F(hunting_enemies, a_bird_killed_in_the_air_is_counted_when_it_lands) {
    FlyingAi& b = bird({20, 8, 20}, true);
    frames(5);
    b.TakeDamage(500);
    EXPECT_TRUE(b.ISDead);
    EXPECT_EQ(kills(), 0) << "not yet: it is falling";
    EXPECT_TRUE(b.rb->use_gravity());
    frames(150);
    EXPECT_EQ(kills(), 1) << "down on the ground";
    engine::scene_object& crate = host.world().create_object("Crate"); // a later collision with the body
    crate.transform().set_position(b.transform().position() + engine::vec3{0, 2, 0});
    crate.add_component<engine::box_collider>(engine::vec3{0.5f, 0.5f, 0.5f});
    crate.add_component<engine::rigid_body>();
    frames(50);
    EXPECT_EQ(kills(), 1) << "a landed body is not counted again";
    frames(400);
    EXPECT_EQ(kills(), 1) << "once";
    EXPECT_FALSE(b.object().active_self());
}

TEST_F(hunting_enemies, a_grounded_bird_killed_at_rest_drops_onto_its_body_and_is_counted_at_once) {
    // Standing on its feet, far from the player, until its body has gone to sleep.
    FlyingAi& b = bird({40, 0.45f, 40}, false);
    frames(250);
    ASSERT_EQ(b.currentState, FlyingAi::AIState::Ground);
    // The test means nothing unless the body sleeps first: a sleeping body meets no new contact
    // until something wakes it.
    ASSERT_TRUE(b.rb->is_sleeping()) << "at rest";
    b.TakeDamage(500);
    ASSERT_TRUE(b.ISDead);
    EXPECT_FALSE(b.rb->is_sleeping()) << "its colliders changed";
    EXPECT_EQ(kills(), 0) << "counted when its body meets the ground";
    frames(25); // half a second
    EXPECT_EQ(kills(), 1) << "its body met the ground as the feet gave way";
    // A sphere of radius 0.5 lying on y = 0 has its centre at 0.5; the feet's 0.4 high box would
    // hold it at 0.2, outside the tolerance.
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.1f) << "it lies on its body";
}

TEST_F(hunting_enemies, a_bird_that_never_lands_is_counted_after_its_fall_time) {
    // Nothing is left to land on, so no contact can report the kill.
    host.world().find("Ground")->set_active(false);
    FlyingAi& b = bird({20, 8, 20}, true);
    frames(5);
    b.TakeDamage(500);
    // Ten steps short of the limit, and the next 20 end ten steps past it. The margin of 0.2 s on
    // each side absorbs the truncation to whole frames.
    frames(static_cast<int>(FlyingAi::fall_report_seconds / dt) - 10);
    EXPECT_EQ(kills(), 0);
    frames(20);
    EXPECT_EQ(kills(), 1);
}

TEST_F(hunting_enemies, a_bird_strike_holds_it_still_until_the_end_event) {
    FlyingAi& b = bird({0, 4, 0}, true);
    // The bird hovers above the player, at y = 4 against the player's 1, and an area of 6 is
    // enough to reach down.
    b.OnAttackArea = 6;
    frames(2);
    b.object().get_component_in_children<FlyingAiEvents>()->OnAttack();
    EXPECT_EQ(taken(), 1);
    EXPECT_TRUE(b.NoMovements);
    frames(1); // the move asked for before the strike
    const engine::vec3 held = b.transform().position();
    // Only the end event frees the bird; a clip that never sent it would leave the bird hanging
    // where it struck.
    frames(10);
    EXPECT_LT(engine::distance(b.transform().position(), held), 1e-3f);
    b.object().get_component_in_children<FlyingAiEvents>()->OnEndAttack();
    EXPECT_FALSE(b.NoMovements);
}

} // namespace
