/*
 * Looks up the camera on its own object once at creation, then resolves both camera handles afresh
 * each frame before copying the field of view across.
 */
#include "framework/characters/camera/camera_duplicator.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace TarvikFPSRuntime {

void CameraDuplicator::on_create() { cameraComponent = object().get_component<engine::camera>(); }

void CameraDuplicator::on_frame() {
    engine::camera* own = cameraComponent.get();
    const engine::camera* followed = targetCamera.get();
    if (own != nullptr && followed != nullptr) own->set_field_of_view(followed->field_of_view());
}

} // namespace TarvikFPSRuntime
