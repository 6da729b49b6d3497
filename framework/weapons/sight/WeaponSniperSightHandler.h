#pragma once
// The sniper's scope view, on a scoped weapon: when the player's camera zooms in, the scope camera, the object that
// shows its texture and the scope overlay switch on together and the texture's material colour fades toward white
// along upCurve over durationUp seconds; when it zooms out the colour fades toward black along downCurve over
// durationDown seconds and the three switch off. Each step moves the colour from where it is toward the target by
// the curve's weight, so the colour nears the target faster than the curve alone and reaches it when the weight
// reaches 1.
//
// It listens to the zoom of the CameraControl of the FPController on the weapon's root, twice: the code event
// (only while this object is switched on itself) and the designer event; each zoom starts a fade of its own on this
// component, so two fades may run at once and the last to finish decides. Fades start only while the weapon is
// active (a zoom with another weapon in hand starts none). Switched on while zoomed, it fades in; switched off, the
// sight goes at once, whatever fade runs.
//
// Without a controller on the root, or without a renderer material on either display object, it subscribes to
// nothing, and its switching on and off does nothing: the sight never shows.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "framework/characters/owned_coroutine.h"

namespace TarvikFPSRuntime {
class CameraControl;
class FPController;
} // namespace TarvikFPSRuntime

class WeaponSniperSightHandler : public engine::component_of<WeaponSniperSightHandler> {
public:
    void on_create() override;
    void on_activate() override;
    void on_deactivate() override;
    virtual engine::routine SightEaseInOut(bool isZooming);
    void SightEnabled(bool active);
    // The designer zoom event's listener: fades by the camera's zoom at that moment.
    void ZoomEfect();
    // The set-up found the camera and both materials.
    bool Ready() const { return sigthEaseInOutCoroutine.Made(); }

    engine::camera* GetSightCamera() const { return sightCamera.get(); }
    void SetSightCamera(engine::camera* value) { sightCamera = value; }
    engine::scene_object* GetRenderTextureObj() const { return renderTextureObj.get(); }
    void SetRenderTextureObj(engine::scene_object* value) { renderTextureObj = value; }
    engine::scene_object* GetSightTextureObj() const { return sightTextureObj.get(); }
    void SetSightTextureObj(engine::scene_object* value) { sightTextureObj = value; }
    float GetDurationUp() const { return durationUp; }
    void SetDurationUp(float value) { durationUp = value; }
    const engine::animation_curve& GetUpCurve() const { return upCurve; }
    void SetUpCurve(engine::animation_curve value) { upCurve = std::move(value); }
    float GetDurationDown() const { return durationDown; }
    void SetDurationDown(float value) { durationDown = value; }
    const engine::animation_curve& GetDownCurve() const { return downCurve; }
    void SetDownCurve(engine::animation_curve value) { downCurve = std::move(value); }

    engine::handle<engine::camera> sightCamera;
    engine::handle<engine::scene_object> renderTextureObj;
    engine::handle<engine::scene_object> sightTextureObj;
    float durationUp = 0;   // seconds
    engine::animation_curve upCurve;
    float durationDown = 0; // seconds
    engine::animation_curve downCurve;

protected:
    // The player's camera look, held by its controller.
    TarvikFPSRuntime::CameraControl* Camera() const;
    // Starts a fade as a routine of its own, when this object is active.
    void StartFade(bool zoomIn);

    engine::handle<TarvikFPSRuntime::FPController> controller; // holds cameraControl
    std::shared_ptr<engine::material> renderTextureMaterial;
    std::shared_ptr<engine::material> sightMaterial;
    TarvikFPSRuntime::OwnedCoroutine<bool> sigthEaseInOutCoroutine;
};
