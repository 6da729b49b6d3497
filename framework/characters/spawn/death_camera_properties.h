/*
 * Plain values with no range checks, so whatever a setter stores is what the getter returns. There
 * is no default constructor: an instance needs all four values, or a copy of Default.
 */
#pragma once
// A camera pose and its speeds for a death camera (position and Euler angles in degrees, speeds per second).
#include "engine/math/vec3.h"

namespace TarvikFPSRuntime {

class DeathCameraProperties {
public:
    // Declared here but defined below the class, because the type is still incomplete inside its
    // own body.
    static const DeathCameraProperties Default;

    DeathCameraProperties(engine::vec3 position_, engine::vec3 rotation_, float positionSpeed_, float rotationSpeed_)
        : position(position_), rotation(rotation_), positionSpeed(positionSpeed_), rotationSpeed(rotationSpeed_) {}

    engine::vec3 GetPosition() const { return position; }
    void SetPosition(engine::vec3 value) { position = value; }
    engine::vec3 GetRotation() const { return rotation; }
    void SetRotation(engine::vec3 value) { rotation = value; }
    float GetPositionSpeed() const { return positionSpeed; }
    void SetPositionSpeed(float value) { positionSpeed = value; }
    float GetRotationSpeed() const { return rotationSpeed; }
    void SetRotationSpeed(float value) { rotationSpeed = value; }

private:
    engine::vec3 position;
    engine::vec3 rotation;
    float positionSpeed;
    float rotationSpeed;
};

// Inline, so several sources can include this header and still share one object.
inline const DeathCameraProperties DeathCameraProperties::Default{{0, -0.5f, 0}, {0, 0, 0}, 5, 5};

} // namespace TarvikFPSRuntime
