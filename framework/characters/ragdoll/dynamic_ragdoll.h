#pragma once
// A self-contained ragdoll for an animated humanoid with a health: the body goes limp when the health dies (after
// an optional blend animation of animToRagdollBlendTime seconds) and blends back to animation over
// ragdollToAnimBlendTime seconds with a get-up state for the side it lies on, when the health wakes up (at once,
// forced) or on its own once the hips have rested (speed at most 0.1 m/s) for autoGetUpDelay seconds while every
// CanAutoGetUp condition holds (autoGetUp set; alive, with a health).
//
// States: Animated -> (StartRagdoll, with a blend animation) BlendingToRagdoll -> Radolled, or Animated ->
// Radolled; Radolled -> (StartAnimator) BlendingToAnimation -> Animated. A StartRagdoll during the blend back is
// kept and runs once the blend has ended (unless a StartAnimator came after it), so a death then is not lost; one
// during BlendingToRagdoll is ignored. The automatic get-up after its wait also needs the body still limp. A blend
// time of 0 or less ends the blend back at its first step. Switched off, the ragdoll stops its routines (a blend
// animation cut short leaves it animated). Times are game seconds.
#include <functional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray_hit.h"
#include "engine/physics/rigid_body.h"
#include "framework/characters/owned_coroutine.h"
#include "framework/characters/ragdoll/i_dynamic_ragdoll.h"
#include "framework/core/values/animator_state.h"

namespace TarvikFPSRuntime {

class ObjectHealth;

class DynamicRagdoll : public engine::component_of<DynamicRagdoll>, public IDynamicRagdoll {
public:
    enum class State { Animated = 0, Radolled = 1, BlendingToAnimation = 2, BlendingToRagdoll = 3 };
    enum class LieSide { Front = 0, Back = 1 };
    static constexpr float StableHipsSpeed = 0.1f; // m/s

    class BoneTransform {
    public:
        explicit BoneTransform(engine::transform& t) : transform(t) {}
        engine::transform* GetTransform() const { return transform.get(); }
        void SetTransform(engine::transform* t) { transform = t; }
        engine::vec3 GetPosition() const { return position; }
        void SetPosition(engine::vec3 v) { position = v; }
        engine::quat GetRotation() const { return rotation; }
        void SetRotation(engine::quat q) { rotation = q; }
        engine::vec3 GetStoredPosition() const { return storedPosition; }
        void SetStoredPosition(engine::vec3 v) { storedPosition = v; }
        engine::quat GetStoredRotation() const { return storedRotation; }
        void SetStoredRotation(engine::quat q) { storedRotation = q; }

    private:
        engine::handle<engine::transform> transform;
        engine::vec3 position;
        engine::quat rotation;
        engine::vec3 storedPosition;
        engine::quat storedRotation;
    };

    using Callback = engine::callback_list<>;
    using Condition = std::function<bool()>;

    DynamicRagdoll() = default;
    // Designer data only; what creation finds and makes is found and made again for the copy.
    DynamicRagdoll(const DynamicRagdoll& other);

    void StartRagdoll() override;
    void StartAnimator() override;
    // The wake-up's get-up: the blend back ends at its first step and the animator plays the empty state.
    void StartAnimatorForce();
    bool StateIs(State value) const { return state == value; }

    void on_create() override;
    void on_after_frame() override;
    void on_deactivate() override;

    virtual engine::vec3 CalculateBodyDirection();
    virtual void CopyAnimator(engine::animator*& out);
    virtual void CopyRagdollTransform(engine::transform*& out);
    virtual void CopyRootCollider(engine::collider*& out);
    virtual void DependentComponents(bool enabled);
    virtual void BonesKinematic(bool enabled);
    virtual void InitializeHealthExtension(ObjectHealth* objectHealth);

    // Back when the hips' up axis points up or sideways.
    LieSide GetLieSide() const;
    // Every CanAutoGetUp condition holds.
    bool AutoGetUpAllowed() const;

    Callback::token AddOnStartRagdollCallback(Callback::function f) { return OnStartRagdollCallback.add(f); }
    void RemoveOnStartRagdollCallback(Callback::token t) { OnStartRagdollCallback.remove(t); }
    Callback::token AddOnStartAnimatorCallback(Callback::function f) { return OnStartAnimatorCallback.add(f); }
    void RemoveOnStartAnimatorCallback(Callback::token t) { OnStartAnimatorCallback.remove(t); }
    Callback::token AddOnBlendCompleteCallback(Callback::function f) { return OnBlendCompleteCallback.add(f); }
    void RemoveOnBlendCompleteCallback(Callback::token t) { OnBlendCompleteCallback.remove(t); }
    int AddCanAutoGetUp(Condition condition);
    void RemoveCanAutoGetUp(int token);

    float GetAnimToRagdollBlendTime() const { return animToRagdollBlendTime; }
    void SetAnimToRagdollBlendTime(float v) { animToRagdollBlendTime = v; }
    float GetRagdollToAnimBlendTime() const { return ragdollToAnimBlendTime; }
    void SetRagdollToAnimBlendTime(float v) { ragdollToAnimBlendTime = v; }
    const AnimatorState& GetGetUpFromBelly() const { return getUpFromBelly; }
    void SetGetUpFromBelly(AnimatorState v) { getUpFromBelly = std::move(v); }
    const AnimatorState& GetGetUpFromBack() const { return getUpFromBack; }
    void SetGetUpFromBack(AnimatorState v) { getUpFromBack = std::move(v); }
    const AnimatorState& GetBlendAnimation() const { return blendAnimation; }
    void SetBlendAnimation(AnimatorState v) { blendAnimation = std::move(v); }
    bool AutoGetUp() const { return autoGetUp; }
    void AutoGetUp(bool v) { autoGetUp = v; }
    float GetAutoGetUpDelay() const { return autoGetUpDelay; }
    void SetAutoGetUpDelay(float v) { autoGetUpDelay = v; }
    State GetState() const { return state; }
    void SetState(State v) { state = v; }
    engine::animator* GetAnimator() const { return animator.get(); }
    void SetAnimator(engine::animator* v) { animator = v; }
    engine::transform* GetRagdollTransform() const { return ragdollTransfrom.get(); }
    engine::transform* GetHipsTransform() const { return hipsTransform.get(); }
    engine::rigid_body* GetHipsRigidbody() const { return hipsRigidbody.get(); }
    const std::vector<engine::handle<engine::rigid_body>>& GetRigidbodies() const { return rigidbodies; }
    const std::vector<BoneTransform>& GetBonesTransform() const { return bonesTransform; }
    double GetRagdollTime() const { return ragdollTime; }

    // Designer data.
    float animToRagdollBlendTime = 1.25f;
    float ragdollToAnimBlendTime = 0.25f;
    AnimatorState getUpFromBelly{"FromBelly"};
    AnimatorState getUpFromBack{"FromBack"};
    AnimatorState blendAnimation = AnimatorState::none;
    bool autoGetUp = true;
    float autoGetUpDelay = 1;

protected:
    // The ragdoll routine: the blend animation when there is one, then physics takes over.
    virtual engine::routine BlendingToRagdoll();
    virtual engine::routine AutoGetUpDelay(float delay);
    void BlendToAnimation();
    // The highest point under the hips that is not part of the body, over the root's height; `fallback` when none.
    float FloorDistance(float fallback) const;

    engine::handle<engine::transform> ragdollTransfrom;
    engine::handle<engine::animator> animator;
    engine::handle<engine::collider> collider;
    std::vector<engine::handle<engine::rigid_body>> rigidbodies;

private:
    struct ConditionEntry {
        int token;
        Condition condition;
    };

    engine::handle<engine::transform> hipsTransform;
    engine::handle<engine::rigid_body> hipsRigidbody;
    State state = State::Animated;
    std::vector<BoneTransform> bonesTransform;
    engine::vec3 storedHipsPosition, storedHipsPositionPrivAnim, storedHipsPositionPrivBlend;
    double ragdollTime = 0;
    bool ragdollPending = false; // asked during the blend back
    OwnedCoroutine<> blendingToRagdollCoroutineObject;
    OwnedCoroutine<float> autoGetUpDelayCoroutineObject;
    Callback OnStartRagdollCallback, OnStartAnimatorCallback, OnBlendCompleteCallback;
    std::vector<ConditionEntry> CanAutoGetUp;
    int nextConditionToken = 1;
    mutable std::vector<engine::ray_hit> floorHits; // storage of the floor ray's hits, reused
};

} // namespace TarvikFPSRuntime
