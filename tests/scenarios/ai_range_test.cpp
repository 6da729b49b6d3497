// The AI range as a player meets it: its soldiers at their posts and on their beats, what they see and what the
// walls hide, their steps on the compound's floors, the bodies and items the dead leave, and a cleared range won
// through the level controller without touching the hunts' stored progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "framework/characters/ai/body/ai_adaptive_ragdoll.h"
#include "framework/characters/ai/body/ai_health.h"
#include "framework/characters/ai/body/ai_item_dropper.h"
#include "framework/characters/ai/core/ai_core.h"
#include "framework/characters/ai/navigation/ai_auto_croucher.h"
#include "framework/characters/ai/perception/ai_field_of_view.h"
#include "framework/characters/ai/perception/ai_look_at.h"
#include "missions/GameController.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/UiManager.h"
#include "support/scene_host.h"

namespace {

namespace AI = TarvikFPSRuntime::AI;
using engine::vec3;

// Loads the whole range for each test and reaches the soldiers by name. The hunter starts in the
// Gunner's view, so tests that want an undisturbed round first call out_of_the_way().
class ai_range : public ::testing::Test {
protected:
    // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper, not the
    // test that called it. The extra frame lets the scene's scripts run once before a test looks
    // at them.
    void open() {
        ASSERT_TRUE(host.start("AIRange"));
        host.frame();
    }
    // Dereferences the result at once, so the name must belong to an object in the loaded scene.
    engine::scene_object& soldier(const char* name) { return *host.world().find(name, true); }
    AI::AICore& core(const char* name) { return *soldier(name).get_component<AI::AICore>(); }
    std::string doing(const char* name) {
        // No behaviour is active at times; the empty name then simply fails a comparison and
        // nothing is read through a null pointer.
        const AI::AIBehaviour* b = core(name).GetActiveBehaviour();
        return b != nullptr ? b->GetName() : "";
    }
    engine::transform& player() { return *GameController::instance->PlayerTransform; }
    // The hunter carried off to where he neither sees nor is seen, so the soldiers go about their round.
    void out_of_the_way() { player().set_position({-60, 0, -60}); }
    // Names of the clips the soldier's source played.
    std::vector<std::string> heard(const char* name) {
        // The source's records are its history, so a step counts even if its sound ended long ago.
        // Records without a clip are skipped.
        std::vector<std::string> clips;
        for (const auto& r : soldier(name).get_component<engine::audio_source>()->records())
            if (r.clip) clips.push_back(r.clip->name());
        return clips;
    }
    // Matches part of a name, so one call covers all clips of a floor, whatever else their names
    // contain.
    static bool any_with(const std::vector<std::string>& clips, const std::string& part) {
        for (const auto& c : clips)
            if (c.find(part) != std::string::npos) return true;
        return false;
    }

    support::scene_host host{support::first_start::skipped};
};

TEST_F(ai_range, guards_idle_at_their_posts_then_walk_their_beats_on_the_compounds_floors) {
    open();
    out_of_the_way();
    EXPECT_EQ(doing("Guard_0"), "Post");
    EXPECT_EQ(doing("Scout_0"), "Patrol");
    const vec3 post = soldier("Guard_0").transform().position();
    host.seconds(2);
    EXPECT_LT((soldier("Guard_0").transform().position() - post).length(), 0.2f) << "at the post";
    // Twenty-seven seconds in all: long enough for the guard to leave the post and cross both
    // gravel and planks, which the clips below prove.
    host.seconds(25);
    EXPECT_EQ(doing("Guard_0"), "Patrol");
    EXPECT_GT((soldier("Guard_0").transform().position() - post).length(), 3) << "on the beat";
    EXPECT_TRUE(any_with(heard("Guard_0"), "Boot Gravel")) << "the yard";
    EXPECT_TRUE(any_with(heard("Guard_0"), "Boot Planks")) << "the barracks' porch";
    EXPECT_TRUE(any_with(heard("Guard_1"), "Boot Concrete")) << "inside the barracks";
    // Guard_1's beat stays indoors; gravel among his steps would mean a wrong floor or a wrong
    // route.
    EXPECT_FALSE(any_with(heard("Guard_1"), "Boot Gravel"));
}

TEST_F(ai_range, a_guard_sees_the_hunter_in_the_yard_but_not_behind_the_barracks_wall) {
    open();
    out_of_the_way();
    host.seconds(1);
    auto* sight = soldier("Guard_1").get_component<AI::AIFieldOfView>();
    // Guard_1 stands in the barracks at (-24, 22) facing east: beyond the east wall at x -12 he sees nothing.
    player().set_position({-8, 0, 22});
    // Half a second gives the sight time to look again after the hunter was moved. Both places lie
    // straight ahead of the guard, at 16 m and then 7 m, with the wall between them only in the
    // first case.
    host.seconds(0.5);
    EXPECT_FALSE(sight->HasVisibleTargets()) << "behind the wall";
    player().set_position({-17, 0, 22});
    host.seconds(0.5);
    EXPECT_TRUE(sight->HasVisibleTargets()) << "inside, in front of him";
    EXPECT_EQ(doing("Guard_1"), "Follow");
}

TEST_F(ai_range, the_gunner_turns_his_head_to_the_hunter_he_sees) {
    open();
    auto* look = soldier("Gunner_0").get_component<AI::AILookAt>();
    // Read before he has had time to notice the hunter, so the full weight a second later is a
    // real change.
    EXPECT_EQ(look->GetLookAtWeight(), 0);
    host.seconds(1);
    EXPECT_EQ(doing("Gunner_0"), "Fire") << "the hunter at the gate is in his view";
    EXPECT_FLOAT_EQ(look->GetLookAtWeight(), 1);
    const vec3 head = look->GetHead()->position();
    const vec3 at = look->GetLookAtPosition() - head;
    const vec3 to = player().position() - head;
    // Heights are dropped on both sides, because the look point and the player's position need not
    // be equally high; only the bearing has to agree, within 5 degrees.
    EXPECT_LT(vec3::angle(vec3{at.x, 0, at.z}, vec3{to.x, 0, to.z}), 5) << "looking his way";
}

TEST_F(ai_range, the_scout_crouches_under_the_pipe_bridge_and_runs_once_hurt) {
    open();
    out_of_the_way();
    auto* crouch = soldier("Scout_0").get_component<AI::AIAutoCroucher>();
    std::vector<bool> told;
    // The callback collects the changes in order: down at the bridge first, up again after it. At
    // least two are required before they are indexed.
    crouch->AddOnCrouchCallback([&](bool on) { told.push_back(on); });
    host.seconds(20); // the supply road, north through the bridge
    ASSERT_GE(told.size(), 2u);
    EXPECT_TRUE(told[0]);
    EXPECT_FALSE(told[1]);
    // The hunter is set 6 m south of the scout, and the small damage hurts without killing. More
    // than 8 m two seconds later shows that the gap really grew.
    player().set_position(soldier("Scout_0").transform().position() + vec3{0, 0, -6});
    soldier("Scout_0").get_component<AI::AIHealth>()->TakeDamage(10);
    host.frame();
    EXPECT_EQ(doing("Scout_0"), "Flee");
    host.seconds(2);
    EXPECT_GT((soldier("Scout_0").transform().position() - player().position()).length(), 8);
}

TEST_F(ai_range, the_fallen_lie_limp_and_drop_what_they_carried) {
    open();
    out_of_the_way();
    engine::scene_object& guard = soldier("Guard_0");
    auto* items = guard.get_component<AI::AIItemDropper>();
    // Fetched while the guard lives and still carries it, so the same object can be followed after
    // the drop.
    engine::scene_object* baton = items->GetItem(0).GetItemObject();
    ASSERT_NE(baton, nullptr);
    EXPECT_TRUE(baton->transform().is_child_of(guard.transform()));
    guard.get_component<AI::AIHealth>()->TakeDamage(500);
    host.frame();
    EXPECT_TRUE(guard.get_component<AI::AIAdaptiveRagdoll>()->IsRagdolled());
    EXPECT_FALSE(core("Guard_0").Enabled());
    EXPECT_EQ(baton->transform().parent(), nullptr);
    // The height at the moment of release is the reference: three seconds later the baton must be
    // at least half a metre lower, yet not through the floor.
    const float held = baton->transform().position().y;
    host.seconds(3);
    EXPECT_LT(baton->transform().position().y, held - 0.5f) << "fallen to the ground";
    EXPECT_GT(baton->transform().position().y, -0.2f) << "and lies on it";
    EXPECT_FALSE(
        guard.get_component<AI::AIAdaptiveRagdoll>()->RagdollStateIs(AI::AIAdaptiveRagdoll::RagdollState::Animated))
        << "the dead stay down";
}

TEST_F(ai_range, clearing_the_range_wins_the_level_and_leaves_the_hunts_progress_as_it_was) {
    host.store().set_int(PlayerPrefsHandler::PP_CurrentMode, 3);
    // Progress is kept per mode, under a key that begins with the mode's number. Both values are
    // stored before the scene opens, so the range starts with a hunt's progress in place.
    host.store().set_int("3" + std::string(PlayerPrefsHandler::PP_CurrentLevel), 4);
    open();
    out_of_the_way();
    EXPECT_TRUE(GameController::instance->level_object(3, 4)->active_self()) << "the range, whatever the store";
    EXPECT_EQ(GameController::instance->TotalKills, 4);
    for (const char* name : {"Guard_0", "Guard_1", "Gunner_0"}) {
        soldier(name).get_component<AI::AIHealth>()->TakeDamage(500);
        host.seconds(1);
    }
    EXPECT_EQ(GameController::instance->CurrentKills, 3);
    // Longer than the three-second delay before the panel, so a win counted after three kills
    // would already be visible.
    host.seconds(4);
    EXPECT_FALSE(host.shown("Level_Complete_Pannel")) << "one still stands";
    EXPECT_FALSE(host.shown("Level_Failed_Pannel")) << "the soldiers' deaths fail nothing";
    soldier("Scout_0").get_component<AI::AIHealth>()->TakeDamage(500);
    // The checks at 2.9 s and 3.1 s bracket the delay, which runs from the last soldier's death.
    host.seconds(2.9);
    EXPECT_FALSE(host.shown("Level_Complete_Pannel"));
    host.seconds(0.2);
    EXPECT_TRUE(host.shown("Level_Complete_Pannel")) << "3 s after the last";
    // The default of -1 differs from both expected values, so a key that was erased fails here as
    // surely as one that was changed.
    EXPECT_EQ(host.stored("3" + std::string(PlayerPrefsHandler::PP_CurrentLevel), -1), 4);
    EXPECT_EQ(host.stored(PlayerPrefsHandler::PP_CurrentMode, -1), 3);
}

} // namespace
