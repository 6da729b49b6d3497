#pragma once
// The dynamic ragdoll on the player, over a separate character model: the model's animator and transform are the
// ragdoll's (the root collider stays the player's own), the model's colliders are switched on while its bones are
// physical and off while they are kinematic, the body's direction is the model's forward, and at the end of a blend
// back the model stands at the player's position again.
//
// The player may also carry the adaptive ragdoll over the same model, which keeps the bones' colliders as triggers
// while at rest: going physical, this ragdoll makes the bones' own colliders solid as well.
#include "engine/core/handle.h"
#include "framework/characters/ragdoll/dynamic_ragdoll.h"

namespace TarvikFPSRuntime {

class FPDynamicRagdoll : public engine::component_of<FPDynamicRagdoll, DynamicRagdoll> {
public:
    void on_create() override;
    void CopyAnimator(engine::animator*& out) override;
    void CopyRagdollTransform(engine::transform*& out) override;
    void BonesKinematic(bool enabled) override;
    engine::vec3 CalculateBodyDirection() override;
    virtual void FixCharacterPosition();

    engine::transform* GetCharacter() const { return character.get(); }
    void SetCharacter(engine::transform* value) { character = value; }

    // Designer data.
    engine::handle<engine::transform> character;
};

} // namespace TarvikFPSRuntime
