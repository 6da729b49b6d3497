/*
 * Ties each behaviour and condition class to its menu path and to a function that makes a fresh
 * object of it. Two constant tables hold the rows; the make functions walk them in order and call
 * the maker of the first row whose path matches. Nothing changes at run time, so a class is added
 * by a new row and its include, not by a registration call.
 */
#include "framework/characters/ai/core/ai_menu.h"

#include <array>

#include "framework/characters/ai/behaviours/ai_follow_behaviour.h"
#include "framework/characters/ai/behaviours/ai_idle_behaviour.h"
#include "framework/characters/ai/behaviours/ai_melee_combat_behaviour.h"
#include "framework/characters/ai/behaviours/ai_ranged_combat_behaviour.h"
#include "framework/characters/ai/behaviours/ai_run_away_behaviour.h"
#include "framework/characters/ai/behaviours/ai_walking_behaviour.h"
#include "framework/characters/ai/conditions/delay_condition.h"
#include "framework/characters/ai/conditions/distance_condition.h"
#include "framework/characters/ai/conditions/health_compare_condition.h"
#include "framework/characters/ai/conditions/on_destination_reach_condition.h"
#include "framework/characters/ai/conditions/on_find_target_condition.h"
#include "framework/characters/ai/conditions/on_find_target_transform_condition.h"
#include "framework/characters/ai/conditions/on_kill_targets_condition.h"
#include "framework/characters/ai/conditions/on_lost_target_condition.h"
#include "framework/characters/ai/conditions/on_lost_target_transfrom_condition.h"
#include "framework/characters/ai/conditions/on_take_damage_condition.h"
#include "framework/characters/ai/conditions/on_take_damage_int_condition.h"

namespace TarvikFPSRuntime::AI {

namespace {

// One instantiation per class gives plain functions of a single signature, so rows for different
// classes fit in one constexpr array. The returned pointer converts to the base type.
template <class T>
std::shared_ptr<AIBehaviour> MakeB() {
    return std::make_shared<T>();
}
// The shared pointer matters here: Condition derives from enable_shared_from_this, which needs a
// shared owner before shared_from_this can work.
template <class T>
std::shared_ptr<Condition> MakeC() {
    return std::make_shared<T>();
}

// These texts are only carried in the rows. Neither make function reads them, so an object is made
// whether or not the character has the components.
constexpr std::string_view Fights = "AIFieldOfView, animator, audio source";
constexpr std::string_view Sees = "AIFieldOfView";
constexpr std::string_view Hurts = "AIHealth";

// The size is written out and must follow the rows: one row too many fails to compile, but one too
// few compiles and leaves a blank row with a null maker.
constexpr std::array<AIBehaviourMenuEntry, 6> behaviourMenu{{
    {"AIFollowBehaviour", AIFollowBehaviour::Options, "", &MakeB<AIFollowBehaviour>},
    {"AIIdleBehaviour", AIIdleBehaviour::Options, "", &MakeB<AIIdleBehaviour>},
    {"AIMeleeCombatBehaviour", AIMeleeCombatBehaviour::Options, Fights, &MakeB<AIMeleeCombatBehaviour>},
    {"AIRangedCombatBehaviour", AIRangedCombatBehaviour::Options, Fights, &MakeB<AIRangedCombatBehaviour>},
    {"AIRunAwayBehaviour", AIRunAwayBehaviour::Options, "", &MakeB<AIRunAwayBehaviour>},
    {"AIWalkingBehaviour", AIWalkingBehaviour::Options, "", &MakeB<AIWalkingBehaviour>},
}};

// Rows stay in the order written here; the hide flag in Options is carried along but not applied.
constexpr std::array<ConditionMenuEntry, 11> conditionMenu{{
    {"OnFindTargetCondition", OnFindTargetCondition::Options, Sees, &MakeC<OnFindTargetCondition>},
    {"OnFindTargetTransformCondition", OnFindTargetTransformCondition::Options, Sees,
     &MakeC<OnFindTargetTransformCondition>},
    {"OnLostTargetCondition", OnLostTargetCondition::Options, Sees, &MakeC<OnLostTargetCondition>},
    {"OnLostTargetTransfromCondition", OnLostTargetTransfromCondition::Options, Sees,
     &MakeC<OnLostTargetTransfromCondition>},
    {"HealthCompareCondition", HealthCompareCondition::Options, Hurts, &MakeC<HealthCompareCondition>},
    {"OnKillTargetsCondition", OnKillTargetsCondition::Options, Sees, &MakeC<OnKillTargetsCondition>},
    {"OnTakeDamageCondition", OnTakeDamageCondition::Options, Hurts, &MakeC<OnTakeDamageCondition>},
    {"OnTakeDamageIntCondition", OnTakeDamageIntCondition::Options, Hurts, &MakeC<OnTakeDamageIntCondition>},
    {"OnDestinationReachCondition", OnDestinationReachCondition::Options, "", &MakeC<OnDestinationReachCondition>},
    {"DelayCondition", DelayCondition::Options, "", &MakeC<DelayCondition>},
    {"DistanceCondition", DistanceCondition::Options, "", &MakeC<DistanceCondition>},
}};

} // namespace

// The span views an array with static storage, so callers may keep it for the whole run.
std::span<const AIBehaviourMenuEntry> AIMenu::Behaviours() { return behaviourMenu; }
std::span<const ConditionMenuEntry> AIMenu::Conditions() { return conditionMenu; }

std::shared_ptr<AIBehaviour> AIMenu::MakeBehaviour(std::string_view path) {
    // The match is exact and case-sensitive, and hidden rows are found too.
    for (const AIBehaviourMenuEntry& e : behaviourMenu)
        if (e.options.path == path) return e.make();
    return nullptr;
}

std::shared_ptr<Condition> AIMenu::MakeCondition(std::string_view path) {
    for (const ConditionMenuEntry& e : conditionMenu)
        if (e.options.path == path) return e.make();
    return nullptr;
}

} // namespace TarvikFPSRuntime::AI
