#pragma once
// What both combat behaviours take from the character at initialisation: its transform, animator, field of view
// and audio source (a warning names what is missing; a frame without all of them is skipped), and the random
// accuracy. `target` is the field of view's first visible target of the frame.
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "framework/characters/ai/core/ai_behaviour.h"
#include "framework/characters/ai/perception/ai_field_of_view.h"

namespace TarvikFPSRuntime::AI {

class CombatBehaviour : public AIBehaviour {
public:
    void Initialize(AICore& core_) override;

    engine::transform* GetTransform() const { return transform.get(); }
    engine::animator* GetAnimator() const { return animator.get(); }
    AIFieldOfView* GetFieldOfView() const { return fieldOfView.get(); }
    engine::audio_source* GetAudioSource() const { return audioSource.get(); }
    engine::transform* GetTarget() const { return target.get(); }
    float GetAccuracy() const { return accuracy; }
    void SetAccuracy(float value) { accuracy = value; }
    float GetAccuracyLimit() const { return accuracyLimit; }
    void SetAccuracyLimit(float value) { accuracyLimit = value; }
    bool GetRandomAccuracy() const { return randomAccuracy; }
    void SetRandomAccuracy(bool value) { randomAccuracy = value; }
    int GetCullingLayer() const { return cullingLayer; }
    void SetCullingLayer(int value) { cullingLayer = value; }
    float GetRotateSpeed() const { return rotateSpeed; }
    void SetRotateSpeed(float value) { rotateSpeed = value; }

    // Designer data.
    float accuracy = 0.75f;      // 0..1; the spread's half-width is (1 - accuracy) x 2 m
    float accuracyLimit = 0.25f; // lowest random accuracy
    bool randomAccuracy = true;
    int cullingLayer = -1; // every layer
    float rotateSpeed = 7; // smoothing of the turn toward the target

protected:
    CombatBehaviour() = default;
    CombatBehaviour(const CombatBehaviour& other);

    // The character's parts are all there; takes this frame's target. False: skip the frame.
    bool Sense();

    engine::handle<engine::transform> transform;
    engine::handle<engine::animator> animator;
    engine::handle<AIFieldOfView> fieldOfView;
    engine::handle<engine::audio_source> audioSource;
    engine::handle<engine::transform> target;
};

} // namespace TarvikFPSRuntime::AI
