#pragma once
// The pooled component of a decal template. Each activation turns the decal to a random angle about rotationAxis
// (world Euler angles), adds one random amount to every axis of its scale and plays one of its sounds; the return
// to the pool restores originalRotation and originalScale.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/math/vec3.h"
#include "framework/core/pooling/pool_object.h"

namespace engine {
class audio_source;
}

namespace TarvikFPSRuntime {

class DecalObject : public engine::component_of<DecalObject, PoolObject> {
public:
    enum class RotationAxis : int { X = 0, Y = 1, Z = 2 };
    using Clips = std::vector<std::shared_ptr<engine::audio_clip>>;

    void on_create() override;
    void on_activate() override;
    virtual void ApplyRandomScale();
    virtual void ApplyRandomRotation();

    engine::vec3 GetRandomScale() const;
    engine::vec3 GetRandomRotation() const;
    void PlayRandomSound();
    void ResetTransform();

    engine::vec3 GetOriginalScale() const { return originalScale; }
    void SetOriginalScale(engine::vec3 value) { originalScale = value; }
    engine::vec3 GetOriginalRotation() const { return originalRotation; }
    void SetOriginalRotation(engine::vec3 value) { originalRotation = value; }
    RotationAxis GetRotationAxis() const { return rotationAxis; }
    void SetRotationAxis(RotationAxis value) { rotationAxis = value; }
    float GetMinRandomRotation() const { return minRandomRotation; }
    void SetMinRandomRotation(float value) { minRandomRotation = value; }
    float GetMaxRandomRotation() const { return maxRandomRotation; }
    void SetMaxRandomRotation(float value) { maxRandomRotation = value; }
    float GetMinRandomScale() const { return minRandomScale; }
    void SetMinRandomScale(float value) { minRandomScale = value; }
    float GetMaxRandomScale() const { return maxRandomScale; }
    void SetMaxRandomScale(float value) { maxRandomScale = value; }
    const Clips& GetSounds() const { return sounds; }
    void SetSounds(Clips value) { sounds = std::move(value); }
    bool RandomizeRotation() const { return randomizeRotation; }
    void RandomizeRotation(bool value) { randomizeRotation = value; }
    bool RandomizeScale() const { return randomizeScale; }
    void RandomizeScale(bool value) { randomizeScale = value; }

    engine::vec3 originalScale{1, 1, 1};
    engine::vec3 originalRotation{0, 0, 0}; // Euler degrees
    float minRandomScale = 0.5f;
    float maxRandomScale = 1;
    bool randomizeScale = true;
    RotationAxis rotationAxis = RotationAxis::X;
    float minRandomRotation = -180; // degrees
    float maxRandomRotation = 180;  // degrees
    bool randomizeRotation = true;
    Clips sounds;

private:
    engine::handle<engine::audio_source> audioSource;
};

} // namespace TarvikFPSRuntime
