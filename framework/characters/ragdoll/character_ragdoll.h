#pragma once
// Turns an animated humanoid body into a physics ragdoll and back. RagdollIn hands every bone to physics with the
// character's velocity; GetUp moves the character's root under the lying body, turns it along the body, plays the
// get-up state for lying on the back or the belly, and blends every bone from its ragdoll pose back into the
// animation over BLEND_TIME seconds; the stand time after GetUp the character is ready to go. While the ragdoll
// turns on, each joint's connected anchor and its twist and swing limits are eased from wide open into their own
// values over 0.3 s so that the bones do not snap.
//
// States: Animated -> (RagdollIn) Ragdolled -> (GetUp) BlendToAnim -> (BLEND_TIME) Animated. A RagdollIn before
// ready-to-go stops the stand-time timer (no ready-to-go for the interrupted get-up). Joints without a connected
// body or with a hand-set connected anchor are not eased; bones the body's animator does not map are skipped.
// Times are game seconds. Scene data may call "RagdollIn" and "GetUp" by name.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "framework/characters/ragdoll/i_character_ragdoll.h"
#include "framework/core/coroutines/coroutine_object.h"
#include "framework/core/values/animator_value.h"

namespace engine {
class animator;
class character_joint;
class rigid_body;
class transform;
} // namespace engine

namespace TarvikFPSRuntime {

class CharacterRagdoll : public engine::component_of<CharacterRagdoll>, public ICharacterRagdoll {
public:
    static constexpr float BLEND_TIME = 0.5f; // seconds of the blend back to animation
    static constexpr float AIR_SPEED = 5;     // scale of AddExtraMove
    static constexpr float JOINT_EASE_TIME = 0.3f;
    static constexpr float OPEN_LIMIT = 177; // degrees of the wide-open limits the easing starts from

    enum class RagdollState { Animated = 0, Ragdolled = 1, BlendToAnim = 2 };

    class RigidbodyComponent {
    public:
        explicit RigidbodyComponent(engine::rigid_body& body);
        engine::rigid_body* GetRigidBody() const { return rigidBody.get(); }
        engine::character_joint* GetJoint() const { return joint.get(); }
        engine::vec3 GetConnectedAnchorDefault() const { return connectedAnchorDefault; }

    private:
        engine::handle<engine::rigid_body> rigidBody;
        engine::handle<engine::character_joint> joint;
        engine::vec3 connectedAnchorDefault;
    };

    class TransformComponent {
    public:
        explicit TransformComponent(engine::transform& t) : transform(t) {}
        engine::transform* GetTransform() const { return transform.get(); }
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

    CharacterRagdoll() = default;
    CharacterRagdoll(const CharacterRagdoll& other);

    void RagdollIn() override;
    void GetUp() override;
    void on_create() override;
    void on_first_frame() override;
    void on_after_frame() override;
    // RagdollIn and GetUp, for the designer's events (a death bound to the ragdoll, say).
    const engine::call_table* calls() const override;

    virtual engine::vec3 GetControllerVelocity() = 0;
    virtual engine::animator* GetBodyAnimator() = 0;
    virtual engine::transform* GetBodyTransform() = 0;
    virtual void SwitchComponentsEnabled(bool /*enabled*/) {}

    bool IsRagdolled() const { return ragdollState == RagdollState::Ragdolled; }
    bool RagdollStateIs(RagdollState state) const { return ragdollState == state; }
    bool IsStablePosition() const;
    void AddExtraMove(engine::vec3 move);

    const AnimatorValue& GetGetUpFromBellyState() const { return getUpFromBellyState; }
    void SetGetUpFromBellyState(AnimatorValue v) { getUpFromBellyState = std::move(v); }
    const AnimatorValue& GetGetUpFromBackState() const { return getUpFromBackState; }
    void SetGetUpFromBackState(AnimatorValue v) { getUpFromBackState = std::move(v); }
    engine::transform* GetHipsTransform() const { return hipsTransform.get(); }
    void SetHipsTransform(engine::transform* t) { hipsTransform = t; }
    engine::rigid_body* GetHipsRigidbody() const { return hipsRigidbody.get(); }
    void SetHipsRigidbody(engine::rigid_body* b) { hipsRigidbody = b; }
    float GetBellyStandTime() const { return bellyStandTime; }
    void SetBellyStandTime(float v) { bellyStandTime = v; }
    float GetBackStandTime() const { return backStandTime; }
    void SetBackStandTime(float v) { backStandTime = v; }
    engine::event_list<>& OnRagdollEvent() { return onRagdollEvent; }
    engine::event_list<>& OnGetUpEvent() { return onGetUpEvent; }
    engine::event_list<>& OnReadyToGoEvent() { return onReadyToGoEvent; }
    double GetRagdollingEndTime() const { return ragdollingEndTime; }
    engine::vec3 GetStoredHipsPosition() const { return storedHipsPosition; }
    void SetStoredHipsPosition(engine::vec3 v) { storedHipsPosition = v; }
    engine::vec3 GetStoredHipsPositionPrivAnim() const { return storedHipsPositionPrivAnim; }
    void SetStoredHipsPositionPrivAnim(engine::vec3 v) { storedHipsPositionPrivAnim = v; }
    engine::vec3 GetStoredHipsPositionPrivBlend() const { return storedHipsPositionPrivBlend; }
    void SetStoredHipsPositionPrivBlend(engine::vec3 v) { storedHipsPositionPrivBlend = v; }
    RagdollState GetRagdollState() const { return ragdollState; }
    const std::vector<RigidbodyComponent>& GetRigidbodyComponents() const { return rigidbodyComponents; }

    using Token = engine::callback_list<>::token;
    Token AddBeforeRagdollCallback(engine::callback_list<>::function f) { return BeforeRagdollCallback.add(f); }
    void RemoveBeforeRagdollCallback(Token t) { BeforeRagdollCallback.remove(t); }
    Token AddOnRagdollCallback(engine::callback_list<>::function f) { return OnRagdollCallback.add(f); }
    void RemoveOnRagdollCallback(Token t) { OnRagdollCallback.remove(t); }
    Token AddOnGetUpCallback(engine::callback_list<>::function f) { return OnGetUpCallback.add(f); }
    void RemoveOnGetUpCallback(Token t) { OnGetUpCallback.remove(t); }
    Token AddOnReadyToGoCallback(engine::callback_list<>::function f) { return OnReadyToGoCallback.add(f); }
    void RemoveOnReadyToGoCallback(Token t) { OnReadyToGoCallback.remove(t); }

    // Designer data.
    AnimatorValue getUpFromBellyState{"FromBelly"};
    AnimatorValue getUpFromBackState{"FromBack"};
    float bellyStandTime = 1;
    float backStandTime = 1;
    engine::event_list<> onRagdollEvent, onGetUpEvent, onReadyToGoEvent;

protected:
    // The body lies on its back (its legs' order, seen from above, says which side is up).
    bool LyingOnBack() const;
    // Takes the transform's present local pose as the one the blend back to animation holds: for a transform a
    // get-up handler moved on purpose, which the blend would otherwise pull back.
    void KeepPose(const engine::transform& moved);

private:
    void ActivateRagdollParts(bool activate);
    engine::routine EaseJoint(engine::handle<engine::character_joint> joint, engine::vec3 anchor_default);
    engine::routine StandTime(float seconds);
    float FloorDistance(float fallback) const;
    engine::vec3 RagdollDirection(bool on_back) const;

    double ragdollingEndTime = 0;
    RagdollState ragdollState = RagdollState::Animated;
    engine::handle<engine::transform> hipsTransform;
    engine::handle<engine::rigid_body> hipsRigidbody;
    engine::vec3 storedHipsPosition, storedHipsPositionPrivAnim, storedHipsPositionPrivBlend;
    std::vector<RigidbodyComponent> rigidbodyComponents;
    std::vector<TransformComponent> transformComponents;
    // Made at the first frame for this component; a copy makes its own.
    std::optional<CoroutineObject<float>> getUpTimeCompleteCoroutine;
    engine::callback_list<> BeforeRagdollCallback, OnRagdollCallback, OnGetUpCallback, OnReadyToGoCallback;
};

} // namespace TarvikFPSRuntime
