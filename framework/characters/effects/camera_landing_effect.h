#pragma once
// The dip of the camera pivot on landing: depth = air time x amountPersent held to amountLimit, played along
// `curve` over `duration` seconds (a duration of 0 or less plays over 0.01 s).
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "framework/core/values/ranged_float.h"

namespace TarvikFPSRuntime {

class CameraLandingEffect {
public:
    virtual ~CameraLandingEffect() = default;
    virtual void Initialize(engine::transform& camera_) { camera = camera_; }
    virtual engine::routine PlayEffect(float inAirTime);

    const RangedFloat& GetAmountLimit() const { return amountLimit; }
    void SetAmountLimit(RangedFloat value) { amountLimit = value; }
    float GetAmountPercent() const { return amountPersent; }
    void SetAmountPercent(float value) { amountPersent = value; }
    float GetDuration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    const engine::animation_curve& GetCurve() const { return curve; }
    void SetCurve(engine::animation_curve value) { curve = std::move(value); }
    engine::transform* GetCamera() const { return camera.get(); }
    void SetCamera(engine::transform& value) { camera = value; }

    RangedFloat amountLimit{0.1f, 0.4f, 0, 3};
    float amountPersent = 0.5f;
    float duration = 0.35f; // seconds
    engine::animation_curve curve{{0, 0, 0, 0}, {0.2f, -1, 0, 0}, {1, 0, 0, 0}};

private:
    engine::handle<engine::transform> camera;
};

} // namespace TarvikFPSRuntime
