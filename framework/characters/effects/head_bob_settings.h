/*
 * Plain tuning data with ready defaults; the bob code reads it each frame and keeps its scroll
 * positions elsewhere, so one asset can serve several bobs.
 */
#pragma once
// The walking bob of the camera pivot, a designer asset shared by the player templates: curve amplitudes and
// frequencies (curve time units per second), the pivot's approach rate, and a multiplier per movement state.
#include "engine/math/animation_curve.h"

namespace TarvikFPSRuntime {

class HeadBobSettings {
public:
    // Scales the base amplitudes and frequencies for one movement state. A default-made one is all
    // zero, which flattens the wave and stops the scroll.
    struct Multiplier {
        Multiplier() = default;
        Multiplier(float amplitude_, float frequency_) : amplitude(amplitude_), frequency(frequency_) {}
        float GetAmplitude() const { return amplitude; }
        void SetAmplitude(float v) { amplitude = v; }
        float GetFrequency() const { return frequency; }
        void SetFrequency(float v) { frequency = v; }
        float amplitude = 0;
        float frequency = 0;
    };

    // One wave over two time units, flat at its keys: (0,0) (0.5,1) (1,0) (1.5,-1) (2,0); the default wrap.
    static const engine::animation_curve DefaultCurve;

    float GetAmplitudeX() const { return xAmplitude; }
    void SetAmplitudeX(float v) { xAmplitude = v; }
    float GetAmplitudeY() const { return yAmplitude; }
    void SetAmplitudeY(float v) { yAmplitude = v; }
    float GetFrequencyX() const { return xFrequency; }
    void SetFrequencyX(float v) { xFrequency = v; }
    float GetFrequencyY() const { return yFrequency; }
    void SetFrequencyY(float v) { yFrequency = v; }
    const engine::animation_curve& GetCurveX() const { return xCurve; }
    void SetCurveX(engine::animation_curve v) { xCurve = std::move(v); }
    const engine::animation_curve& GetCurveY() const { return yCurve; }
    void SetCurveY(engine::animation_curve v) { yCurve = std::move(v); }
    float GetSpeed() const { return speed; }
    void SetSpeed(float v) { speed = v; }
    // Returns a copy, so a changed multiplier has to go back through the setter.
    Multiplier GetWalkMultiplier() const { return walkMultiplier; }
    void SetWalkMultiplier(Multiplier v) { walkMultiplier = v; }
    Multiplier GetRunMultiplier() const { return runMultiplier; }
    void SetRunMultiplier(Multiplier v) { runMultiplier = v; }
    Multiplier GetSprintMultiplier() const { return sprintMultiplier; }
    void SetSprintMultiplier(Multiplier v) { sprintMultiplier = v; }
    Multiplier GetCrouchMultiplier() const { return crouchMultiplier; }
    void SetCrouchMultiplier(Multiplier v) { crouchMultiplier = v; }
    Multiplier GetZoomMultiplier() const { return zoomMultiplier; }
    void SetZoomMultiplier(Multiplier v) { zoomMultiplier = v; }

    // Peak offsets before the state multiplier: walking at 0.5 gives 0.025 sideways and 0.05 in
    // height.
    float xAmplitude = 0.05f;
    float yAmplitude = 0.1f;
    // DefaultCurve spans two units, so 2 is one sideways wave per second and 4 is two vertical
    // ones, before the multiplier.
    float xFrequency = 2;
    float yFrequency = 4;
    // Both start as copies of DefaultCurve, so replacing one leaves the other alone.
    engine::animation_curve xCurve = DefaultCurve;
    engine::animation_curve yCurve = DefaultCurve;
    // Multiplied by frame time and clamped to 1: at 10, a frame of 0.1 s or longer reaches the
    // target at once. HeadBob does not use it.
    float speed = 10;
    Multiplier walkMultiplier{0.5f, 0.75f};
    Multiplier runMultiplier{0.5f, 0.75f};
    // The only default that keeps the full amplitude; it also scrolls faster, at 2 x 1.25 = 2.5
    // units per second sideways.
    Multiplier sprintMultiplier{1, 1.25f};
    Multiplier crouchMultiplier{0.2f, 1};
    Multiplier zoomMultiplier{0.1f, 0.5f};
};

// Inline lets every source file that includes this header share one definition.
inline const engine::animation_curve HeadBobSettings::DefaultCurve{
    {0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}, {1.5f, -1, 0, 0}, {2, 0, 0, 0}};

} // namespace TarvikFPSRuntime
