/*
 * Connects AI soldiers to the level through three separate components: one hands the player's
 * transform to the AI once, one copies sight results to the look-at each frame, and one counts
 * deaths. The counting runs on callbacks: range_clearing subscribes to each soldier's health at
 * its first frame, and each death comes back through fallen(), which updates the level controller
 * and reports the goal to the UI manager.
 */
#include "content/glue/range_soldier_glue.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/characters/ai/behaviours/ai_follow_behaviour.h"
#include "framework/characters/ai/behaviours/ai_run_away_behaviour.h"
#include "framework/characters/ai/body/ai_health.h"
#include "framework/characters/ai/conditions/distance_condition.h"
#include "framework/characters/ai/core/ai_core.h"
#include "framework/characters/ai/perception/ai_field_of_view.h"
#include "framework/characters/ai/perception/ai_look_at.h"
#include "missions/GameController.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/UiManager.h"

namespace AI = TarvikFPSRuntime::AI;

void aims_at_the_player::on_first_frame() {
    const GameController* game = GameController::instance.get();
    engine::transform* player = game != nullptr ? game->PlayerTransform.get() : nullptr;
    auto* core = object().get_component<AI::AICore>();
    if (player == nullptr || core == nullptr) return;
    for (const auto& b : core->GetBehaviours()) {
        // The list holds base behaviours, so the casts pick out those that take a target; the
        // others pass through unchanged.
        if (auto* follow = dynamic_cast<AI::AIFollowBehaviour*>(b.get())) follow->SetTarget(player);
        if (auto* flee = dynamic_cast<AI::AIRunAwayBehaviour*>(b.get())) flee->SetTarget(player);
        for (const AI::Transition& t : b->GetTransitions())
            for (const auto& c : *t.GetConditions())
                if (auto* distance = dynamic_cast<AI::DistanceCondition*>(c.get())) distance->SetTarget(player);
    }
}

void looks_at_what_it_sees::on_frame() {
    const auto* sight = object().get_component<AI::AIFieldOfView>();
    auto* look = object().get_component<AI::AILookAt>();
    if (sight == nullptr || look == nullptr) return;
    const engine::transform* seen = sight->GetVisibleTarget(0);
    look->SetLooking(seen != nullptr);
    // The position is copied, not followed, so it has to be set again each frame while the target
    // is in view.
    if (seen != nullptr) look->SetLookAtTargetPosition(seen->position());
}

void range_clearing::on_first_frame() {
    GameController* game = GameController::instance.get();
    for (AI::AIHealth* h : object().get_components_in_children<AI::AIHealth>(true)) {
        soldiers_.emplace_back(*h);
        const engine::handle<range_clearing> self(*this);
        // The callback belongs to the soldier's health, so it holds a handle to the level's
        // component and does nothing if that has gone.
        h->AddOnDeadCallback([self] {
            if (range_clearing* r = self.get()) r->fallen();
        });
    }
    // Adds to the total instead of setting it: 5 soldiers on a total of 0 make 5.
    if (game != nullptr) game->TotalKills += static_cast<int>(soldiers_.size());
}

void range_clearing::fallen() {
    GameController* game = GameController::instance.get();
    UiManager* ui = UiManager::instance.get();
    if (game == nullptr || ui == nullptr || cleared_) return;
    game->CurrentKills += 1;
    // The level goes on while one soldier is alive; a handle whose soldier no longer exists counts
    // as down. The last death is recognised only if IsAlive() is already false when the dead
    // callback runs.
    for (const auto& s : soldiers_)
        if (const AI::AIHealth* h = s.get(); h != nullptr && h->IsAlive()) return;
    if (ui->level_closed("range_clearing")) return;
    // Set before the goal is reported, so a later call returns early and the goal is not reported
    // twice.
    cleared_ = true;
    ui->goal_reached(PlayerPrefsHandler::CurrentLevel());
}
