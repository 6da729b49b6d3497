/*
 * Starts a level object when it is switched on and relays the level's scene events to the UI
 * manager and the countdown. Creation hides the sub-levels; activation then works through the
 * designer events, the level time and, for an animal level, the start event and the image. The
 * setters hold no state of their own: each looks up its target singleton when called, and a
 * missing one leaves the scene as it was.
 */
#include "missions/LevelManager.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "missions/TimeUpScript.h"
#include "shell/FireBasseInit.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/UiManager.h"

namespace {

void show(const engine::handle<engine::scene_object>& o, bool on) {
    if (engine::scene_object* p = o.get()) p->set_active(on);
}

// Logs the dropped step and returns null when there is no manager, so callers must test the
// result.
UiManager* ui_or_log(const char* step) {
    UiManager* ui = UiManager::instance.get();
    if (ui == nullptr) engine::log::warning(std::string("LevelManager: no UI manager for ") + step);
    return ui;
}

} // namespace

void LevelManager::on_create() {
    for (const auto& s : SubLevels) show(s, false);
}

void LevelManager::on_activate() {
    // The events run before the fields below are read, so a listener that changes LevelTime or
    // SetAnimal still takes effect in this activation.
    LevelEvents.invoke();
    if (LevelTime > 0) {
        if (TimeUpScript* countdown = TimeUpScript::instance.get())
            countdown->SetLevelTime(LevelTime);
        else
            engine::log::warning("LevelManager: no level countdown for the level time");
    }
    if (!SetAnimal) return;
    FEvents();
    if (UiManager* ui = ui_or_log("the animal image")) {
        // Every image goes off first, so a picture left by an earlier level cannot stay beside the
        // new one. An index outside the list leaves them all off.
        for (const auto& image : ui->ImagesSet) show(image, false);
        if (IndexAnimal >= 0 && static_cast<std::size_t>(IndexAnimal) < ui->ImagesSet.size())
            show(ui->ImagesSet[static_cast<std::size_t>(IndexAnimal)], true);
        else
            engine::log::warning("LevelManager: no animal image " + std::to_string(IndexAnimal));
    }
}

void LevelManager::FEvents() {
    if (FireBasseInit::Instance() == nullptr) return;
    const std::string name = UiManager::level_event_name(PlayerPrefsHandler::GetCurrentMode(),
                                                         PlayerPrefsHandler::CurrentLevel(), "_Started");
    if (!name.empty()) FireBasseInit::FireBaseEvent(name);
}

void LevelManager::SucessPanel() {
    if (UiManager* ui = ui_or_log("the success entry")) ui->SuccessPannel();
}

void LevelManager::SetFadeEffect(bool Value) {
    if (UiManager* ui = ui_or_log("the fade panel")) show(ui->FadeOutPannel, Value);
}

void LevelManager::SetObjective(bool Value) {
    if (UiManager* ui = ui_or_log("the objective panel")) show(ui->ObjectivePannel, Value);
}

void LevelManager::SetCutSceneactive(bool Value) {
    // Unlike the UI setters, this one logs nothing when its target is absent.
    if (TimeUpScript* countdown = TimeUpScript::instance.get()) countdown->CutSceneActive = Value;
}

void LevelManager::SetNocameras(bool Value) {
    if (UiManager* ui = ui_or_log("the camera switch")) ui->SetCameraOff(Value);
}

void LevelManager::SetControls(bool Value) {
    if (UiManager* ui = ui_or_log("the hunting controls")) {
        show(ui->HuntingControls, Value);
        show(ui->Hudcanvas, Value);
    }
}

const engine::call_table* LevelManager::calls() const {
    using L = LevelManager;
    // Built at the first call and shared by all instances. The strings are the names callers use,
    // so a renamed method must keep its string.
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("FEvents", &L::FEvents), engine::bind_call("SucessPanel", &L::SucessPanel),
         engine::bind_call("SetFadeEffect", &L::SetFadeEffect), engine::bind_call("SetObjective", &L::SetObjective),
         engine::bind_call("SetCutSceneactive", &L::SetCutSceneactive),
         engine::bind_call("SetNocameras", &L::SetNocameras), engine::bind_call("SetControls", &L::SetControls)}};
    return &table;
}
