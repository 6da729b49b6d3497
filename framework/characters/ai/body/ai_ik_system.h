#pragma once
// The IK of a non-player character: velocity from its core's agent, its own animator and capsule (so its
// capsule follows its feet while it stands). Switches on and off with the core.
#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/physics/capsule_collider.h"
#include "framework/characters/ik/character_ik_system.h"

namespace TarvikFPSRuntime::AI {

class AICore;

class AIIKSystem : public engine::component_of<AIIKSystem, CharacterIKSystem> {
public:
    void on_create() override;

    engine::vec3 GetVelocity() override;
    engine::animator* GetAnimator() override { return animator.get(); }
    engine::capsule_collider* GetCapsuleCollider() override { return capsuleCollider.get(); }
    AICore* GetAIController() const;

protected:
    void SetAIController(AICore* value);
    void SetAnimator(engine::animator* value) { animator = value; }
    void SetCapsuleCollider(engine::capsule_collider* value) { capsuleCollider = value; }

private:
    engine::handle<AICore> controller;
    engine::handle<engine::animator> animator;
    engine::handle<engine::capsule_collider> capsuleCollider;
};

} // namespace TarvikFPSRuntime::AI
