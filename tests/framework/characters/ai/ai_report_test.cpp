// The characters' report lines as the runner hears them: switches, sightings, strikes, hits and deaths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai_rig.h"
#include "framework/characters/ai/ai_report.h"
#include "framework/characters/ai/behaviours/ai_idle_behaviour.h"
#include "framework/characters/ai/behaviours/ai_melee_combat_behaviour.h"
#include "framework/characters/ai/body/ai_health.h"
#include "framework/characters/ai/conditions/on_find_target_condition.h"

namespace framework_tests {
namespace {

// The order of the lines is the point: the sighting comes before the switch it causes, and the
// switch before the first strike.
TEST_F(AIYard, characters_report_what_they_do_only_while_heard) {
    Build();
    // Behind the guard, who faces +z from the origin, so the unheard first frame holds no
    // sighting.
    engine::scene_object& player = Target("Player", {0, 0, -20});
    auto watch = std::make_shared<AI::AIIdleBehaviour>();
    watch->name = "Watch";
    watch->AddTransition(
        AI::Transition("Fight", std::make_shared<AI::Transition::Conditions>(
                                    AI::Transition::Conditions{std::make_shared<AI::OnFindTargetCondition>()})));
    auto fight = std::make_shared<AI::AIMeleeCombatBehaviour>();
    fight->name = "Fight";
    // With no random spread and an accuracy of 1, the strike's outcome does not hang on chance.
    fight->randomAccuracy = false;
    fight->accuracy = 1;
    fight->attackDamage = 40;
    AI::AICore& guard = Character("Guard_0", {0, 0, 0}, {watch, fight}, "Watch");
    auto& health = guard.object().add_component<AI::AIHealth>();
    Done();
    Frames(1); // unheard
    std::vector<std::string> lines;
    AI::AIReport::AddObserver([&](std::string_view line) { lines.emplace_back(line); });
    // Now 2 m in front of the guard, which starts the chain of sighting, switch and strike.
    player.transform().set_position({0, 0, 2});
    Seconds(1.5);
    health.TakeDamage(100);
    // An assertion, because the indexing below, size() - 2 included, would run out of range on a
    // shorter list.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Guard_0 sees Player");
    EXPECT_EQ(lines[1], "Guard_0 Watch -> Fight");
    EXPECT_EQ(lines[2], "Guard_0 strikes Player");
    EXPECT_EQ(lines[lines.size() - 2], "Guard_0 dies") << "the death before the damage that caused it";
    EXPECT_EQ(lines.back(), "Guard_0 hit damage 100 health 0");
    // One strike of 40 taken from 100; a second one within the 1.5 s would leave 20.
    EXPECT_EQ(player.get_component<TarvikFPSRuntime::CharacterHealth>()->GetHealth(), 60);
}

} // namespace
} // namespace framework_tests
