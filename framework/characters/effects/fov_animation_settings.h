#pragma once
// One field-of-view target (degrees) reached over `duration` seconds along `curve` (0..1 over the duration).
#include "engine/math/animation_curve.h"

namespace TarvikFPSRuntime {

class FOVAnimationSettings {
public:
    static constexpr float ShortestDuration = 0.01f; // seconds; what a duration of 0 or less stands for

    FOVAnimationSettings() = default;
    FOVAnimationSettings(float fieldOfView_, engine::animation_curve curve_)
        : fieldOfView(fieldOfView_), curve(std::move(curve_)) {}
    FOVAnimationSettings(float fieldOfView_, float duration_, engine::animation_curve curve_)
        : fieldOfView(fieldOfView_), duration(duration_ > 0 ? duration_ : ShortestDuration), curve(std::move(curve_)) {}

    float EvaluateCurve(float time) const { return curve.evaluate(time); }
    float GetFieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float value) { fieldOfView = value; }
    float GetDuration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    const engine::animation_curve& GetCurve() const { return curve; }
    void SetCurve(engine::animation_curve value) { curve = std::move(value); }

    float fieldOfView = 60;
    float duration = 0.25f;
    engine::animation_curve curve = engine::animation_curve::linear(0, 0, 1, 1);
};

} // namespace TarvikFPSRuntime
