#pragma once
// Fights the first target in view up close. Each frame with a target the character turns toward it; beyond
// attackDistance it heads for the target; within it (the destination left as it was) it strikes every
// attackSpeed seconds of game time plus a frame: a ray from attackPoint toward the target with the accuracy's
// spread, attackRange long, then the hit's decal, damage and push, the attack state and sound, OnAttackCallback.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/callback_list.h"
#include "framework/characters/ai/behaviours/combat_behaviour.h"
#include "framework/characters/ai/core/options_attributes.h"
#include "framework/core/mapping/decal_mapping.h"
#include "framework/core/values/animator_value.h"

namespace TarvikFPSRuntime::AI {

class AIMeleeCombatBehaviour : public AIBehaviourOf<AIMeleeCombatBehaviour, CombatBehaviour> {
public:
    using Callback = engine::callback_list<>;
    static constexpr AIBehaviourOptionsAttribute Options{"Attack/Melee Combat"};

    AIMeleeCombatBehaviour() = default;
    AIMeleeCombatBehaviour(const AIMeleeCombatBehaviour& other);

    void Update() override;
    virtual void MakeAttack();
    virtual void PlayAttackAnimation();
    // Takes the first visible target (nothing calls it by itself).
    virtual void OnFindTargetsCallback();

    engine::transform* GetAttackPoint() const { return attackPoint.get(); }
    void SetAttackPoint(engine::transform* value) { attackPoint = value; }
    int GetAttackDamage() const { return attackDamage; }
    void SetAttackDamage(int value) { attackDamage = value; }
    float GetAttackImpulse() const { return attackImpulse; }
    void SetAttackImpulse(float value) { attackImpulse = value; }
    float GetAttackSpeed() const { return attackSpeed; }
    void SetAttackSpeed(float value) { attackSpeed = value; }
    float GetAttackRange() const { return attackRange; }
    void SetAttackRange(float value) { attackRange = value; }
    const std::shared_ptr<engine::audio_clip>& GetAttackSound() const { return attackSound; }
    void SetAttackSound(std::shared_ptr<engine::audio_clip> value) { attackSound = std::move(value); }
    const AnimatorValue& GetAttackState() const { return attackState; }
    void SetAttackState(AnimatorValue value) { attackState = std::move(value); }
    const std::shared_ptr<const DecalMapping>& GetDecalMapping() const { return decalMapping; }
    void SetDecalMapping(std::shared_ptr<const DecalMapping> value) { decalMapping = std::move(value); }
    float GetAttackDistance() const { return attackDistance; }
    void SetAttackDistance(float value) { attackDistance = value; }
    double GetStoredTime() const { return storedTime; }

    Callback::token AddOnAttackCallback(Callback::function f) { return OnAttackCallback.add(std::move(f)); }
    void RemoveOnAttackCallback(Callback::token t) { OnAttackCallback.remove(t); }

    // Designer data.
    engine::handle<engine::transform> attackPoint; // origin and push direction of a strike
    int attackDamage = 5;
    float attackImpulse = 25;
    float attackSpeed = 0.9f; // seconds between strikes
    float attackRange = 500;  // metres of the strike ray
    std::shared_ptr<engine::audio_clip> attackSound;
    AnimatorValue attackState{"Fire"};
    std::shared_ptr<const DecalMapping> decalMapping;
    float attackDistance = 12.5f; // metres at or within which the character strikes

private:
    double storedTime = 0; // game time the strike interval began; 0: not started
    Callback OnAttackCallback;
};

} // namespace TarvikFPSRuntime::AI
