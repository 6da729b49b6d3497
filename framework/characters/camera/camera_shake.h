#pragma once
// The camera-shake service: a component in the player's camera hierarchy that, after every frame's updates, adds
// each active shake's noise offsets to its own transform's local position and rotation (so the transform is
// expected to be re-posed each frame before then). Shakes are held by reference: their owners (recoil patterns,
// explosion bands, shake mappings) hand the same object in each time; adding one again restarts it, and one added
// while still listed is listed twice (played twice per frame). A channel with a duration of 0 or less has ended;
// a shake that drives no channel ends at its first pass.
#include <memory>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/vec3.h"
#include "framework/core/singleton/singleton.h"

namespace TarvikFPSRuntime {

class CameraShake : public engine::component_of<CameraShake, Singleton<CameraShake>> {
public:
    class ShakeProperty {
    public:
        using Curve = std::shared_ptr<const engine::animation_curve>;
        ShakeProperty() = default;
        ShakeProperty(float amplitude_, float frequency_, float duration_, Curve blendOverLifetime_)
            : amplitude(amplitude_), frequency(frequency_), duration(duration_),
              blendOverLifetime(std::move(blendOverLifetime_)) {}

        float GetAmplitude() const { return amplitude; }
        void SetAmplitude(float v) { amplitude = v; }
        float GetFrequency() const { return frequency; }
        void SetFrequency(float v) { frequency = v; }
        float GetDuration() const { return duration; }
        void SetDuration(float v) { duration = v; }
        const Curve& GetBlendOverLifetime() const { return blendOverLifetime; }
        void SetBlendOverLifetime(Curve v) { blendOverLifetime = std::move(v); }

        // The curve compares by identity.
        friend bool operator==(const ShakeProperty&, const ShakeProperty&) = default;
        std::size_t GetHashCode() const;

        float amplitude = 0; // position units, or degrees for rotation
        float frequency = 0; // noise-space units per second
        float duration = 0;  // seconds
        Curve blendOverLifetime;
    };

    class Shake final {
    public:
        enum class Target : std::int32_t { None = 0, Position = 1, Rotation = 2, Both = -1 };

        Shake() = default;
        Shake(Target target_, ShakeProperty positionSetting, ShakeProperty rotationSettings_)
            : target(target_), positionSettings(std::move(positionSetting)),
              rotationSettings(std::move(rotationSettings_)) {}

        // Timers to the durations, noise sampling positions at random in 0..32.
        void Initialize();
        // Each call advances its channel by one frame.
        engine::vec3 GetPositionNoise();
        engine::vec3 GetRotationNoise();
        bool IsAlive() const;

        Target GetTarget() const { return target; }
        void SetTarget(Target v) { target = v; }
        const ShakeProperty& GetPositionSettings() const { return positionSettings; }
        void SetPositionSettings(ShakeProperty v) { positionSettings = std::move(v); }
        const ShakeProperty& GetRotationSettings() const { return rotationSettings; }
        void SetRotationSettings(ShakeProperty v) { rotationSettings = std::move(v); }

    private:
        static engine::vec3 Noise(const ShakeProperty& settings, engine::vec3& offset, float& remaining);

        Target target = Target::None;
        ShakeProperty positionSettings;
        ShakeProperty rotationSettings;
        engine::vec3 positionNoise, rotationNoise;
        engine::vec3 positionNoiseOffset, rotationNoiseOffset;
        float positionTimeRemaining = 0, rotationTimeRemaining = 0;
    };

    CameraShake() { shakes.reserve(16); }
    CameraShake(const CameraShake& other) : component_of(other) { shakes.reserve(16); }

    void on_after_frame() override;
    virtual void PlayShake(Shake& shake);
    void AddShake(const std::shared_ptr<Shake>& shake);
    std::size_t ShakeCount() const { return shakes.size(); }

private:
    std::vector<std::shared_ptr<Shake>> shakes;
};

} // namespace TarvikFPSRuntime
