/*
 * Copies PositonBehindDrone into the shared camera at each activation; without a UI manager or
 * camera it does nothing.
 */
#include "missions/HelicopterAdjustScript.h"

#include "services/drone_camera.h"
#include "shell/UiManager.h"

void HelicopterAdjustScript::on_activate() {
    UiManager* ui = UiManager::instance.get();
    if (services::drone_camera* camera = ui != nullptr ? ui->HelicopterCamera.get() : nullptr)
        camera->offset_behind = PositonBehindDrone;
}
