#pragma once
// The first-person look, held by the controller and run by it once per frame: the on-screen look controls ("Mouse
// X", "Mouse Y") turn the controller's body (yaw, about world up) and the camera (pitch, positive up) by
// sensitivity (degrees per second per unit of input), smoothed and with the pitch clamped; the camera's local
// position glides to where it started. The "Zoom" control toggles a zoom that animates the field of view.
//
// Weapons add recoil per shot (AddRecoil) and ask for it back when shooting stops (ReturnRecoil); recoil never turns
// the view down or to the left, and a pulled-down view eats into it.
//
// The start pitch is read as a signed angle in the look's convention, so a camera that starts tilted keeps its
// tilt. A field-of-view animation of duration 0 or less runs over 0.01 s.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "engine/math/vec2.h"
#include "engine/render/camera.h"
#include "framework/characters/controller/input_handle_type.h"
#include "framework/characters/effects/camera_side_sway.h"
#include "framework/characters/effects/fov_animation_settings.h"
#include "framework/characters/owned_coroutine.h"
#include "framework/core/values/ranged_float.h"
#include "framework/weapons/shooting/recoil_pattern.h"

namespace TarvikFPSRuntime {

class FPController;

class CameraControl {
public:
    static constexpr const char* LookXAxis = "Mouse X"; // on-screen look controls
    static constexpr const char* LookYAxis = "Mouse Y";
    static constexpr const char* ZoomButton = "Zoom";
    using ZoomCallback = engine::callback_list<bool, float>::function;
    using ZoomPredicate = std::function<bool()>;
    using Token = engine::callback_list<>::token;

    virtual ~CameraControl() = default;

    virtual void Initialize(FPController& controller_);
    virtual void Update();
    virtual void ReadInput();
    virtual void CalculateRotation();
    virtual void CalculatePosition() { desiredPosition = originalPosition; }
    virtual void CalculateRecoil();
    virtual void ClampRotation();
    virtual void CalculateQuaternion();
    virtual void SmoothingRotation();
    virtual void SmoothPosition();
    virtual void ApplyRotation();
    virtual void ApplyPosition();
    virtual void ClampHorizontalRotation(float min, float max);
    virtual void ClampHorizontalRotation(RangedFloat range) { ClampHorizontalRotation(range.min, range.max); }
    virtual void ZoomHandler();
    virtual void AddRecoil(const RecoilPattern& recoilPattern);
    virtual void ReturnRecoil() { returnRecoil = true; }
    virtual void SwayingHandler();
    void ZoomIn();
    void ZoomOut();
    void ChangeFieldOfView(FOVAnimationSettings settings, bool force);
    engine::routine ChangeFOV(FOVAnimationSettings settings);

    engine::transform* GetInstanceTransform() const { return instanceTransform.get(); }
    void SetInstanceTransform(engine::transform& value) { instanceTransform = value; }
    engine::transform* GetPivotTransform() const { return pivotTransform.get(); }
    void SetPivotTransform(engine::transform& value) { pivotTransform = value; }
    engine::vec2 GetSensitivity() const { return sensitivity; }
    void SetSensitivity(engine::vec2 value) { sensitivity = value; }
    engine::vec2 GetRotationSmooth() const { return rotationSmooth; }
    void SetRotationSmooth(engine::vec2 value) { rotationSmooth = value; }
    const RangedFloat& GetVerticalRotationLimits() const { return verticalRotationLimits; }
    void SetVerticalRotationLimits(RangedFloat value) { verticalRotationLimits = value; }
    bool ClampVerticalRotation() const { return clampVerticalRotation; }
    void ClampVerticalRotation(bool value) { clampVerticalRotation = value; }
    InputHandleType GetZoomHandleType() const { return zoomHandleType; }
    void SetZoomHandleType(InputHandleType value) { zoomHandleType = value; }
    const FOVAnimationSettings& GetZoomSettings() const { return zoomSettings; }
    void SetZoomSettings(FOVAnimationSettings value) { zoomSettings = std::move(value); }
    CameraSideSway& GetSideSway() { return sideSway; }
    void SetSideSway(CameraSideSway value) { sideSway = value; }
    bool UseSideSway() const { return useSideSway; }
    void UseSideSway(bool value) { useSideSway = value; }
    const FOVAnimationSettings& GetDefaultFOVSettings() const { return defaultFOVSettings; }
    void SetDefaultFOVSettings(FOVAnimationSettings value) { defaultFOVSettings = std::move(value); }
    FPController* GetController() const;
    void SetController(FPController& value);
    engine::camera* GetCameraComponent() const { return cameraComponent.get(); }
    void SetCameraComponent(engine::camera& value) { cameraComponent = value; }
    engine::vec2 GetInput() const { return input; }
    void SetInput(engine::vec2 value) { input = value; }
    bool IsZooming() const { return isZooming; }
    void IsZooming(bool value) { isZooming = value; }
    // Accumulated yaw (x) and pitch (y), degrees.
    engine::vec2 GetDesiredVector() const { return desiredVector; }
    bool IsRecoilIdle() const { return recoilAmount.x == 0 && recoilAmount.y == 0; }

    engine::event_list<>& GetZoomEvent() { return ZoomEvent; }
    Token AddOnZoomCallback(ZoomCallback callback) { return OnZoomCallback.add(std::move(callback)); }
    void RemoveOnZoomCallback(Token token) { OnZoomCallback.remove(token); }
    // Nothing evaluates it.
    Token AddZoomCondition(ZoomPredicate predicate);
    void RemoveZoomCondition(Token token);

    // Designer data.
    engine::handle<engine::transform> instanceTransform;
    engine::handle<engine::transform> pivotTransform;
    engine::vec2 sensitivity{125, 125};
    engine::vec2 rotationSmooth{20, 20};
    float positionSmooth = 12.5f;
    RangedFloat verticalRotationLimits{-90, 90, -180, 180};
    bool clampVerticalRotation = true;
    InputHandleType zoomHandleType = InputHandleType::Hold;
    FOVAnimationSettings zoomSettings{50, 0.25f, engine::animation_curve::linear(0, 0, 1, 1)};
    CameraSideSway sideSway;
    bool useSideSway = true;
    FOVAnimationSettings defaultFOVSettings{75, 0.25f, engine::animation_curve::linear(0, 0, 1, 1)};
    engine::event_list<> ZoomEvent;

private:
    engine::handle<engine::component> controller;
    engine::handle<engine::camera> cameraComponent;
    engine::vec2 input;
    engine::vec2 desiredVector;
    engine::vec3 originalPosition, desiredPosition, smoothPosition;
    engine::quat xDesiredRotation, yDesiredRotation, xSmoothRotation, ySmoothRotation;
    // Recoil, x horizontal and y vertical: target, eased back, this frame's step, applied.
    RecoilPattern storedRecoilPattern;
    engine::vec2 recoilAmount, recoilReturnAmount, smoothRecoilAmount, recoilElapsedAmount;
    bool returnRecoil = false;
    bool isZooming = false;
    OwnedCoroutine<FOVAnimationSettings> changeFOVCoroutine;
    engine::callback_list<bool, float> OnZoomCallback;
    struct Condition {
        Token token;
        ZoomPredicate predicate;
    };
    std::vector<Condition> ZoomCondition; // subscribed predicates; never asked
    Token nextCondition = 1;
};

} // namespace TarvikFPSRuntime
