#pragma once
// A third-person orbit camera around a target: the look input turns it, obstacles on the culling layers pull it in
// front of them, and ceilings lower its pivot. Plain data held by a component (the player's ragdoll), which calls
// Initialize once and CameraLook every frame it wants the camera moved. Distances in metres, angles in degrees,
// rates per second.
//
// The pivot is one scene object named "TargetLookAt", made by the first Initialize and reused by later ones (and by
// CompleteUpdateTarget), so re-initialising never leaves pivots behind.
#include <cstdint>

#include "engine/core/handle.h"
#include "engine/math/vec2.h"
#include "engine/math/vec3.h"
#include "engine/render/view_ray.h"

namespace engine {
class camera;
class component;
class transform;
} // namespace engine

namespace TarvikFPSRuntime {

class FreeCamera {
public:
    virtual ~FreeCamera() = default;

    void Initialize();
    // A given target replaces the followed one; a null one changes nothing.
    void UpdateTarget(engine::transform* newTarget);
    // Follows newTarget from its own orientation: angles from its rotation, then Initialize.
    void CompleteUpdateTarget(engine::transform* newTarget);
    engine::view_ray ScreenPointToRay(engine::vec3 Point) const;
    void RotateCamera(float x, float y);

    virtual void CameraLook();
    virtual void CameraHandle();
    virtual void CameraMovement();

    engine::transform* GetCameraTransform() const { return cameraInstance.get(); }
    void SetCameraTransform(engine::transform* value) { cameraInstance = value; }
    engine::transform* GetTarget() const { return target.get(); }
    void SetTarget(engine::transform* value) { target = value; }
    float GetSmooth() const { return rotationSmooth; }
    void SetSmooth(float value) { rotationSmooth = value; }
    std::int32_t GetCullingLayer() const { return cullingLayer; }
    void SetCullingLayer(std::int32_t value) { cullingLayer = value; }
    float GetCullingSmooth() const { return cullingSmooth; }
    void SetCullingSmooth(float value) { cullingSmooth = value; }
    float GetRightOffset() const { return rightOffset; }
    void SetRightOffset(float value) { rightOffset = value; }
    float GetDefaultDistance() const { return defaultDistance; }
    void SetDefaultDistance(float value) { defaultDistance = value; }
    float GetMinDistance() const { return minDistance; }
    void SetMinDistance(float value) { minDistance = value; }
    float GetMaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value) { maxDistance = value; }
    float GetHeight() const { return height; }
    void SetHeight(float value) { height = value; }
    float GetFollowSpeed() const { return followSpeed; }
    void SetFollowSpeed(float value) { followSpeed = value; }
    float GetXMouseSensitivity() const { return xMouseSensitivity; }
    void SetXMouseSensitivity(float value) { xMouseSensitivity = value; }
    float GetYMouseSensitivity() const { return yMouseSensitivity; }
    void SetYMouseSensitivity(float value) { yMouseSensitivity = value; }
    float GetYMinLimit() const { return yMinLimit; }
    void SetYMinLimit(float value) { yMinLimit = value; }
    float GetYMaxLimit() const { return yMaxLimit; }
    void SetYMaxLimit(float value) { yMaxLimit = value; }
    engine::component* GetHealth() const { return health.get(); }
    void SetHealth(engine::component* value) { health = value; }
    engine::camera* GetCameraComponent() const { return cameraComponent.get(); }
    void SetCameraComponent(engine::camera* value) { cameraComponent = value; }

    // Read by tests and the ragdoll.
    engine::transform* Pivot() const { return targetLookAt.get(); }
    float Distance() const { return distance; }
    float CurrentHeight() const { return currentHeight; }
    float CullingHeight() const { return cullingHeight; }
    engine::vec2 MouseAngles() const { return {mouseX, mouseY}; }

    // Designer data.
    engine::handle<engine::transform> cameraInstance;
    engine::handle<engine::transform> target;
    float rotationSmooth = 7;
    std::int32_t cullingLayer = 1; // layer 0 only
    float cullingSmooth = 10;
    float rightOffset = 0;
    float defaultDistance = 2.5f;
    float minDistance = 0.7f; // stored only
    float maxDistance = 3.5f; // stored only
    float height = 1.4f;
    float followSpeed = 20;
    float xMouseSensitivity = 3;
    float yMouseSensitivity = 3;
    float yMinLimit = -40;
    float yMaxLimit = 80;

private:
    void UseTargetAngles();

    engine::handle<engine::component> health; // stored only
    engine::handle<engine::camera> cameraComponent;
    engine::handle<engine::transform> targetLookAt;
    engine::vec2 movementSpeed;
    engine::vec3 currentTargetPos, currentPos, desiredPos;
    float distance = 0;
    float mouseY = 0, mouseX = 0;
    float currentHeight = 0;
    float cullingDistance = 0;
    float checkHeightRadius = 0.4f;
    float clipPlaneMargin = 0;
    float forward = -1; // behind the pivot
    float xMinLimit = -360, xMaxLimit = 360;
    float cullingHeight = 0.2f;
    float cullingMinDist = 0.1f;
};

} // namespace TarvikFPSRuntime
