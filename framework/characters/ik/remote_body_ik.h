#pragma once
// The IK of the player's full body, fed by the first-person controller on the root of its hierarchy. It supplies
// no capsule, so the player's collider never follows the feet.
#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "framework/characters/controller/fp_controller.h"
#include "framework/characters/ik/character_ik_system.h"

namespace TarvikFPSRuntime {

class RemoteBodyIK : public engine::component_of<RemoteBodyIK, CharacterIKSystem> {
public:
    void on_create() override;

    engine::vec3 GetVelocity() override;
    engine::animator* GetAnimator() override { return animator.get(); }
    engine::capsule_collider* GetCapsuleCollider() override { return nullptr; }

    FPController* GetController() const { return controller.get(); }
    void SetController(FPController* value) { controller = value; }
    void SetAnimator(engine::animator* value) { animator = value; }

private:
    engine::handle<FPController> controller;
    engine::handle<engine::animator> animator;
};

} // namespace TarvikFPSRuntime
