// Sight and gaze: what the field of view finds and when, what hides a target, the alternating find and lost
// events, sight switched with the core; the head turning toward its look point and the look-at weight fading.
#include <gtest/gtest.h>

#include <cmath>

#include "ai_rig.h"
#include "engine/physics/sphere_collider.h"
#include "framework/characters/ai/behaviours/ai_idle_behaviour.h"
#include "framework/characters/ai/perception/ai_look_at.h"

namespace framework_tests {
namespace {

class AIPerceptionTest : public AIYard {
protected:
    // A guard at the origin facing +z and a target placed by the test (far away at first).
    void Scene(bool wall = false, bool targetHealth = true) {
        Build();
        // Forty metres behind the guard is out of both range and cone, so nothing is found until a
        // test calls Put.
        target = &Target("Player", {0, 0, -40}, targetHealth);
        if (wall) Block("Wall", {0, 1.5f, 5}, {6, 3, 0.5f});
        auto idle = std::make_shared<AI::AIIdleBehaviour>();
        idle->name = "Idle";
        core = &Character("Guard", {0, 0, 0}, {idle}, "Idle");
        Done();
        fov = core->object().get_component<AI::AIFieldOfView>();
        // The counters are attached after Done, once the component can be fetched, and count from
        // zero in each test because every test gets its own fixture.
        fov->AddOnFindTargetsCallback([this] { ++finds; });
        fov->AddOnLostTargetsCallback([this] { ++losses; });
    }
    void Put(vec3 at) { target->transform().set_position(at); }
    // Seconds until the target is in view, or -1 within `limit`.
    double SeenWithin(double limit) {
        const double from = w.time().time;
        // The small margin keeps rounding in the summed frame times from cutting off the last
        // frame. A target that is never seen gives -1, so callers check for a result of at least 0
        // before judging the time.
        while (w.time().time - from < limit + 1e-6) {
            Frames(1);
            if (fov->HasVisibleTargets()) return w.time().time - from;
        }
        return -1;
    }
    engine::scene_object* target = nullptr;
    AI::AICore* core = nullptr;
    AI::AIFieldOfView* fov = nullptr;
    int finds = 0, losses = 0;
};

TEST_F(AIPerceptionTest, a_target_ten_metres_ahead_within_sixty_degrees_is_found_within_a_search_interval) {
    Scene();
    // The search is already running when the target appears, so the time measured next is the wait
    // for the following search, at most the 0.2 s interval.
    Seconds(0.5);
    ASSERT_FALSE(fov->HasVisibleTargets());
    const float r = 59 * 3.14159265f / 180;
    // One degree inside the edge of the cone and a little inside the 10 m range: 9.6 m at 59
    // degrees is about x = 8.23, z = 4.94.
    Put({9.6f * std::sin(r), 0, 9.6f * std::cos(r)});
    const double seen = SeenWithin(0.3);
    EXPECT_GE(seen, 0) << "found";
    EXPECT_LE(seen, 0.2 + 1e-6);
    EXPECT_EQ(fov->GetVisibleTarget(0), &target->transform());
    Put({0, 0, 11}); // out of the sphere
    Seconds(0.3);
    // The list has to be empty before the cone is tried, otherwise an old entry could be taken for
    // a new sighting.
    EXPECT_FALSE(fov->HasVisibleTargets());
    Put({9.6f * std::sin(1.1f), 0, 9.6f * std::cos(1.1f)}); // 63 degrees off: outside the cone
    Seconds(0.5);
    EXPECT_FALSE(fov->HasVisibleTargets());
}

TEST_F(AIPerceptionTest, find_and_lost_alternate_once_each_however_long_the_target_stays) {
    Scene();
    Put({0, 0, 5});
    Seconds(2);
    // Two seconds hold about ten searches, each of which sees the target. Only the change from
    // nothing to something counts as a find.
    EXPECT_EQ(finds, 1);
    EXPECT_EQ(losses, 0);
    Put({0, 0, -5}); // behind
    Seconds(2);
    EXPECT_EQ(finds, 1);
    EXPECT_EQ(losses, 1);
    Put({0, 0, 5});
    Seconds(2);
    EXPECT_EQ(finds, 2);
    EXPECT_EQ(losses, 1);
}

TEST_F(AIPerceptionTest, a_wall_between_hides_the_target_and_a_wall_beyond_does_not) {
    // The wall fills z from 4.75 to 5.25, so the same wall stands in front of a target at 8 m and
    // behind one at 3 m.
    Scene(true);
    Put({0, 0, 8});
    Seconds(1);
    EXPECT_FALSE(fov->HasVisibleTargets()) << "behind the wall";
    Put({0, 0, 3});
    Seconds(0.5);
    EXPECT_TRUE(fov->HasVisibleTargets()) << "before it";
}

TEST_F(AIPerceptionTest, only_the_living_count_unless_asked_otherwise) {
    Scene(false, false);
    Put({0, 0, 5});
    Seconds(1);
    EXPECT_FALSE(fov->HasVisibleTargets()) << "no health at all";
    fov->OnlyAlive(false);
    Seconds(0.5);
    EXPECT_TRUE(fov->HasVisibleTargets());

    // The target is in view when it gains its health, so turning the filter back on must keep it
    // there.
    auto& health = target->add_component<TarvikFPSRuntime::CharacterHealth>();
    fov->OnlyAlive(true);
    Seconds(0.5);
    EXPECT_TRUE(fov->HasVisibleTargets());
    health.TakeDamage(100);
    Seconds(0.5);
    EXPECT_FALSE(fov->HasVisibleTargets()) << "dead";
    // One loss in all: sight did not break when the filter was switched on again, only at the
    // death.
    EXPECT_EQ(losses, 1);
}

TEST_F(AIPerceptionTest, a_target_is_listed_once_per_collider_in_range) {
    Scene();
    target->add_component<engine::sphere_collider>(0.3f).set_trigger(true); // triggers are not looked at
    Put({0, 0, 5});
    Seconds(0.5);
    EXPECT_EQ(fov->GetVisibleTargetCount(), 1);
    engine::scene_object& hand = w.create_object("Hand", target);
    // The hand gets the target's layer, a solid collider and a health of its own, so it meets the
    // same conditions as the body and adds a second entry. A caller must not read the count as a
    // number of characters.
    hand.set_layer(Layer("Player"));
    hand.add_component<engine::sphere_collider>(0.2f);
    hand.add_component<TarvikFPSRuntime::CharacterHealth>();
    hand.transform().set_local_position({0.5f, 1, 0});
    Seconds(0.5);
    EXPECT_EQ(fov->GetVisibleTargetCount(), 2);
}

TEST_F(AIPerceptionTest, sight_stops_with_the_core_keeps_what_it_saw_and_resumes_when_switched_on) {
    Scene();
    Put({0, 0, 5});
    Seconds(0.5);
    ASSERT_TRUE(fov->HasVisibleTargets());
    core->Enabled(false);
    EXPECT_FALSE(fov->enabled());
    Put({0, 0, -5});
    Seconds(1);
    // Switching off only halts the searches. The list may be out of date while the core is off,
    // and the loss is reported by the first search after it is switched on again.
    EXPECT_TRUE(fov->HasVisibleTargets()) << "the last search's list stays";
    EXPECT_EQ(losses, 0);
    core->Enabled(true);
    EXPECT_TRUE(fov->enabled());
    Seconds(0.5);
    EXPECT_FALSE(fov->HasVisibleTargets());
    EXPECT_EQ(losses, 1);
}

class AILookAtTest : public AIYard {
protected:
    AILookAtTest() {
        // The object stays inactive while it is put together, so the look-at component already has
        // its head when it wakes and can set its first points from it.
        guard.set_active(false);
        anim = &guard.add_component<engine::animator>();
        head.transform().set_position({0, 1.7f, 0.1f});
        look = &guard.add_component<AI::AILookAt>();
        look->head = head.transform();
        guard.set_active(true);
    }
    // Angle in degrees from straight ahead, without a sign: 0 is forward and 180 is directly
    // behind, whichever way the head turned.
    float Turned() const { return vec3::angle(look->GetLookAtPosition() - head.transform().position(), {0, 0, 1}); }
    engine::scene_object& guard = w.create_object("Guard");
    // Members are initialised in order of declaration, so guard must stay above head, which takes
    // it as its parent.
    engine::scene_object& head = w.create_object("Head", &guard);
    engine::animator* anim = nullptr;
    AI::AILookAt* look = nullptr;
};

TEST_F(AILookAtTest, the_head_turns_at_most_a_turn_a_second_level_with_itself) {
    // The starting point lies one metre in front of the head: z = 0.1 + 1 = 1.1, at the head's own
    // height.
    EXPECT_EQ(look->GetLookAtPosition(), (vec3{0, 1.7f, 1.1f})) << "straight ahead at creation";
    look->SetLookAtTargetPosition({0, 5, -5.1f}); // behind and above
    Frames(1);
    EXPECT_NEAR(look->GetLookAtTargetPosition().y, 1.7f, 1e-5f) << "brought level with the head";
    Frames(11);
    // The rate is 6.28 radians a second, close to 360 degrees, multiplied by the time of twelve
    // frames.
    EXPECT_NEAR(Turned(), 12 * frame * 6.28f * 180 / 3.14159265f, 0.1f) << "twelve frames' turn";
    // Brought level, the target is 0.1 + 5.1 = 5.2 m from the head. The look point has that
    // distance already, while its direction is still turning.
    EXPECT_NEAR((look->GetLookAtPosition() - head.transform().position()).length(), 5.2f, 1e-3f)
        << "its distance follows at once";
    Seconds(0.5);
    EXPECT_NEAR(Turned(), 180, 0.5f);
    EXPECT_EQ(anim->look_at_position(), look->GetLookAtPosition());
    EXPECT_FLOAT_EQ(anim->look_at().body, 0.2f);
    EXPECT_FLOAT_EQ(anim->look_at().head, 0.5f);
    EXPECT_FLOAT_EQ(anim->look_at().eyes, 0.7f);
    EXPECT_FLOAT_EQ(anim->look_at().clamp, 0.5f);
}

TEST_F(AILookAtTest, the_weight_rises_over_the_heat_time_and_falls_over_the_cool_time) {
    look->lookAtHeatTime = 0.4f;
    Seconds(0.2);
    // 0.2 s of a 0.4 s rise gives 0.5, and the tolerance leaves room for whole frames. After 0.5 s
    // in all, the weight must stop at 1 and not climb further.
    EXPECT_NEAR(look->GetLookAtWeight(), 0.5f, 0.06f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(look->GetLookAtWeight(), 1);
    look->SetLooking(false);
    Seconds(0.1);
    EXPECT_NEAR(look->GetLookAtWeight(), 0.5f, 0.06f);
    // Together with the 0.1 s before, this just passes the cool time, so the weight must rest at 0
    // and not go below it.
    Seconds(0.12);
    EXPECT_FLOAT_EQ(look->GetLookAtWeight(), 0) << "gone in the cool time, 0.2 s";
    EXPECT_FLOAT_EQ(anim->look_at().weight, 0);
}

TEST_F(AILookAtTest, without_a_head_nothing_moves) {
    look->SetHead(nullptr);
    look->SetLookAtTargetPosition({5, 0, 0});
    Seconds(0.5);
    EXPECT_EQ(look->GetLookAtWeight(), 0);
    look->SetHead(&head.transform());
    // The target set while there was no head is dropped, and the point is again one metre in front
    // of the head.
    EXPECT_EQ(look->GetLookAtTargetPosition(), (vec3{0, 1.7f, 1.1f})) << "both points reset for the new head";
}

} // namespace
} // namespace framework_tests
