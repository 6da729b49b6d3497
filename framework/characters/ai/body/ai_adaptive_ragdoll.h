#pragma once
// A non-player character's ragdoll. A vertical agent speed of relativeVelocityLimit (m/s) or more, or a collision
// at that relative speed (while switched on), throws it limp; it gets up once it lies still, standDelay game
// seconds have passed since the fall, and it is alive (a dead character stays down). While limp its movement
// collider is off and its core is switched off; getting up switches the collider on again, and the core once
// ready to go, only while the character is alive (a dead character never fights again). RagdollIn and GetUp can
// be bound in scene data, as the base allows (a death event that throws the body limp).
#include "engine/anim/animator.h"
#include "engine/core/callback_list.h"
#include "engine/core/handle.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/characters/health/character_health.h"
#include "framework/characters/ragdoll/character_ragdoll.h"

namespace TarvikFPSRuntime::AI {

class AICore;

class AIAdaptiveRagdoll : public engine::component_of<AIAdaptiveRagdoll, CharacterRagdoll> {
public:
    using CollisionCallback = engine::callback_list<const engine::collision&>;

    AIAdaptiveRagdoll() = default;
    // Designer data only; the found components are taken again for the copy.
    AIAdaptiveRagdoll(const AIAdaptiveRagdoll& other);

    void on_create() override;
    void on_first_frame() override;
    void on_frame() override;
    void on_collision_enter(const engine::collision& contact) override;

    engine::vec3 GetControllerVelocity() override;
    engine::animator* GetBodyAnimator() override { return animator.get(); }
    engine::transform* GetBodyTransform() override { return &transform(); }
    void SwitchComponentsEnabled(bool enabled) override;

    // Game seconds since the last fall reached standDelay (never before a first fall).
    bool DelayElapsed() const;
    // Alive, or no health to ask.
    bool HealthCondition() const;

    float GetRelativeVelocityLimit() const { return relativeVelocityLimit; }
    void SetRelativeVelocityLimit(float value) { relativeVelocityLimit = value; }
    float GetStandDelay() const { return standDelay; }
    void SetStandDelay(float value) { standDelay = value; }
    double GetStoredDelayTime() const { return storedDelayTime; }

    CollisionCallback::token AddOnCollisionVelocityLimitCallback(CollisionCallback::function f) {
        return OnCollisionVelocityLimitCallback.add(std::move(f));
    }
    void RemoveOnCollisionVelocityLimitCallback(CollisionCallback::token t) {
        OnCollisionVelocityLimitCallback.remove(t);
    }

    // Designer data.
    float relativeVelocityLimit = 10; // m/s
    float standDelay = 1.5f;          // game seconds

private:
    engine::handle<engine::animator> animator;
    engine::handle<AICore> controller;
    engine::handle<engine::collider> controllerCollider;
    engine::handle<engine::nav_agent> navMeshAgent;
    engine::handle<CharacterHealth> health;
    double storedDelayTime = 0; // game time of the last fall; 0 before the first
    CollisionCallback OnCollisionVelocityLimitCallback;
};

} // namespace TarvikFPSRuntime::AI
