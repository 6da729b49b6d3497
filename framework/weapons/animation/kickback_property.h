#pragma once
// How one shot kicks the weapon: an offset pose (position, Euler rotation) and the speeds toward it and back. With
// randomisation each axis is drawn between -v and v, v being that axis of the offset.
#include "engine/math/vec3.h"

namespace TarvikFPSRuntime {

class KickbackProperty {
public:
    engine::vec3 GetKickbackPosition() const;
    engine::vec3 GetKickbackRotation() const;

    void SetKickbackPosition(engine::vec3 value) { kickbackPosition = value; }
    float GetPositionSpeedUp() const { return positionSpeedUp; }
    void SetPositionSpeedUp(float value) { positionSpeedUp = value; }
    float GetPositionSpeedOut() const { return positionSpeedOut; }
    void SetPositionSpeedOut(float value) { positionSpeedOut = value; }
    bool GetRandomizePosition() const { return randomizePosition; }
    void SetRandomizePosition(bool value) { randomizePosition = value; }
    void SetKickbackRotation(engine::vec3 value) { kickbackRotation = value; }
    float GetRotationSpeedUp() const { return rotationSpeedUp; }
    void SetRotationSpeedUp(float value) { rotationSpeedUp = value; }
    float GetRotationSpeedOut() const { return rotationSpeedOut; }
    void SetRotationSpeedOut(float value) { rotationSpeedOut = value; }
    bool GetRandomizeRotation() const { return randomizeRotation; }
    void SetRandomizeRotation(bool value) { randomizeRotation = value; }

    engine::vec3 kickbackPosition{0.01f, 0.01f, -0.01f};
    float positionSpeedUp = 10;
    float positionSpeedOut = 15;
    bool randomizePosition = true;
    engine::vec3 kickbackRotation{0, 0, 0}; // Euler degrees
    float rotationSpeedUp = 0;
    float rotationSpeedOut = 0;
    bool randomizeRotation = false;
};

} // namespace TarvikFPSRuntime
