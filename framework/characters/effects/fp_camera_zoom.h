#pragma once
// A stand-alone hold-to-zoom for two cameras: "Zoom" going down eases both toward zoomFOVValue, its release toward
// defaultFOVValue (smooth-step, factor speed x frame time), each start replacing the running one; done within 0.01.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"

namespace TarvikFPSRuntime {

class FPCameraZoom : public engine::component_of<FPCameraZoom> {
public:
    static constexpr float ArrivalTolerance = 0.01f; // degrees

    void on_after_frame() override;
    virtual void StartZoom();
    virtual void StopZoom();
    virtual engine::routine ZoomProcessing(float targetFOV);

    engine::camera* GetFPCamera() const { return _FPCamera.get(); }
    void SetFPCamera(engine::camera& value) { _FPCamera = value; }
    engine::camera* GetFPWeaponLayer() const { return _FPWeaponLayer.get(); }
    void SetFPWeaponLayer(engine::camera& value) { _FPWeaponLayer = value; }
    float GetZoomFOVValue() const { return zoomFOVValue; }
    void SetZoomFOVValue(float value) { zoomFOVValue = value; }
    float GetDefaultFOVValue() const { return defaultFOVValue; }
    void SetDefaultFOVValue(float value) { defaultFOVValue = value; }
    float GetZoomTime() const { return speed; }
    void SetZoomTime(float value) { speed = value; }
    bool IsZoomProcessing() const { return zoomProcessingCoroutine.running(); }

    engine::handle<engine::camera> _FPCamera;
    engine::handle<engine::camera> _FPWeaponLayer;
    float zoomFOVValue = 50;
    float defaultFOVValue = 60;
    float speed = 10;

private:
    void Begin(float targetFOV);
    engine::routine_handle zoomProcessingCoroutine;
};

} // namespace TarvikFPSRuntime
