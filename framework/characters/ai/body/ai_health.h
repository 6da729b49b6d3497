#pragma once
// A non-player character's health: each damage plays the hit reaction, a death switches the character's core
// off (its behaviour, agent, sight, IK and footsteps stop) and a wake-up switches it on again (the same
// behaviour restarts). Listeners added at the first frame, after the inherited ones. Unlike other healths, its
// death does not fail the level.
#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "framework/characters/health/character_health.h"
#include "framework/core/values/animator_state.h"

namespace TarvikFPSRuntime::AI {

class AICore;

class AIHealth : public engine::component_of<AIHealth, CharacterHealth> {
public:
    void on_first_frame() override;
    // A character killed by the player does not fail the player's level.
    bool DeathFailsLevel() const override { return false; }

    const AnimatorState& GetHitReactionState() const { return hitReactionState; }
    void SetHitReactionState(AnimatorState value) { hitReactionState = std::move(value); }

    // Designer data.
    AnimatorState hitReactionState{"Hit Reaction", 0, 0.1f};

private:
    engine::handle<engine::animator> animator;
    engine::handle<AICore> core;
};

} // namespace TarvikFPSRuntime::AI
