/*
 * Changes cameras by toggling the active flag of whole scene objects, the outgoing one before the
 * incoming one.
 */
#include "framework/characters/camera/standard_camera_switcher.h"

#include "engine/core/scene_object.h"

namespace TarvikFPSRuntime {

void StandardCameraSwitcher::OnSwitch() {
    if (engine::transform* off = disableCamera.get()) off->object().set_active(false);
    if (engine::transform* on = enableCamera.get()) on->object().set_active(true);
}

} // namespace TarvikFPSRuntime
