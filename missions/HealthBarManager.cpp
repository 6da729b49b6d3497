/*
 * Keeps a health bar flat to the view by copying the camera's orientation after each frame, using
 * a cached camera transform.
 */
#include "missions/HealthBarManager.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "missions/GameController.h"

void HealthBarManager::on_first_frame() { find_camera(); }

void HealthBarManager::find_camera() {
    GameController* game = GameController::instance.get();
    engine::camera* cam = game != nullptr ? game->MainCamera.get() : nullptr;
    if (cam != nullptr) mainCameraTransform = cam->transform();
}

void HealthBarManager::on_after_frame() {
    if (!mainCameraTransform) find_camera();
    engine::transform* cam = mainCameraTransform.get();
    if (cam == nullptr) return;
    const engine::quat facing = cam->rotation();
    // The target lies one camera-forward step from the bar itself, so the camera's position plays
    // no part; passing its up vector makes the bar roll along with it.
    transform().look_at(transform().position() + facing * engine::vec3::forward(), facing * engine::vec3::up());
}
