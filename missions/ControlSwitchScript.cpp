/*
 * Turns the chosen control kind into a row name and switches the camera and canvas of every UI
 * control row to match it, on each activation and frame.
 */
#include "missions/ControlSwitchScript.h"

#include "engine/core/scene_object.h"
#include "services/drone_camera.h"
#include "shell/UiManager.h"

std::string_view ControlSwitchScript::row_name(Controls kind) {
    switch (kind) {
    case Controls::Vehicle:
        return VehicleRow;
    case Controls::Helicopter:
        return HelicopterRow;
    case Controls::Animal:
        return AnimalRow;
    case Controls::None:
        break;
    }
    return {};
}

void ControlSwitchScript::CameraSwutch() {
    const std::string_view selected = row_name(CurrentControl);
    // None and values outside the enum stop here; otherwise no named row would match and all would
    // be switched off.
    if (selected.empty()) return;
    UiManager* ui = UiManager::instance.get();
    if (ui == nullptr) return;
    auto set = [](const engine::handle<engine::scene_object>& o, bool on) {
        // A row may lack its camera or canvas; the other is still switched.
        if (engine::scene_object* object = o.get()) object->set_active(on);
    };
    for (const UiManager::ControlsData& row : ui->Controls) {
        const bool on = row.name == selected;
        set(row.CameraObject, on);
        set(row.CanvasObject, on);
    }
    if (CurrentControl == Controls::Helicopter)
        if (services::drone_camera* camera = ui->HelicopterCamera.get()) {
            camera->target = object();
            camera->picked = true;
        }
}
