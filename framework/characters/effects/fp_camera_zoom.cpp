/*
 * Watches the zoom button after each frame and runs one routine that eases both cameras to a
 * target field of view. Start and stop differ only in the target they pass to Begin, which keeps
 * at most one run in its handle.
 */
#include "framework/characters/effects/fp_camera_zoom.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "framework/core/input/a_input.h"

namespace TarvikFPSRuntime {

namespace {
constexpr const char* ZoomButton = "Zoom";
} // namespace

void FPCameraZoom::on_after_frame() {
    if (AInput::GetButtonDown(ZoomButton)) StartZoom();
    // Tested second, so a press and release within one frame ends toward defaultFOVValue.
    if (AInput::GetButtonUp(ZoomButton)) StopZoom();
}

void FPCameraZoom::StartZoom() { Begin(zoomFOVValue); }
void FPCameraZoom::StopZoom() { Begin(defaultFOVValue); }

void FPCameraZoom::Begin(float targetFOV) {
    if (zoomProcessingCoroutine.serial != 0) stop_routine(zoomProcessingCoroutine);
    zoomProcessingCoroutine = {};
    const engine::routine_handle run = start_routine(ZoomProcessing(targetFOV));
    // ZoomProcessing clears the handle when it ends, so a run already over here must not be stored
    // again.
    if (run.running()) zoomProcessingCoroutine = run;
}

engine::routine FPCameraZoom::ZoomProcessing(float targetFOV) {
    while (true) {
        const float t = speed * engine::time().delta;
        for (engine::camera* c : {_FPCamera.get(), _FPWeaponLayer.get()})
            if (c != nullptr) c->set_field_of_view(engine::mathf::smooth_step(c->field_of_view(), targetFOV, t));
        engine::camera* main = _FPCamera.get();
        // Only _FPCamera decides arrival; without it the routine ends after one pass.
        if (main == nullptr || std::fabs(main->field_of_view() - targetFOV) < ArrivalTolerance) break;
        co_await engine::next_frame{};
    }
    zoomProcessingCoroutine = {};
}

} // namespace TarvikFPSRuntime
