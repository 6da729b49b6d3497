#pragma once
// The roll of the camera pivot against sideways input: toward -sign(input) x swayAmount degrees at swaySpeed, back
// to level at returnSpeed once the input is 0.
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace TarvikFPSRuntime {

class CameraSideSway {
public:
    virtual ~CameraSideSway() = default;
    virtual void Initialize(engine::transform& pivot_) { pivot = pivot_; }
    virtual void CalculateSway(float horizontalInput);

    float GetSwayAmount() const { return swayAmount; }
    void SetSwayAmount(float value) { swayAmount = value; }
    float GetSwaySpeed() const { return swaySpeed; }
    void SetSwaySpeed(float value) { swaySpeed = value; }
    float GetReturnSpeed() const { return returnSpeed; }
    void SetReturnSpeed(float value) { returnSpeed = value; }

    float swayAmount = 2; // degrees of roll
    float swaySpeed = 3;
    float returnSpeed = 5;

private:
    engine::handle<engine::transform> pivot;
};

} // namespace TarvikFPSRuntime
