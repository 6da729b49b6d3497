/*
 * Counts a level down for whichever mission managers are present and handles the offer that can
 * freeze the time or change the theme. The time comes in through SetLevelTime, and on_frame then
 * counts, splits it into Minutes and Seconds and calls the managers once at the end.
 * CutSceneActive and FreezeTime both hold the count, but a cut-scene also hides the display group.
 * The three answers to the offer clear CutSceneActive and end in answered, which closes the panel
 * and raises TimesEvent.
 */
#include "missions/TimeUpScript.h"

#include <cmath>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_text.h"
#include "missions/GameController.h"
#include "shell/FireBasseInit.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/UiManager.h"
#include "shell/UiManagerBike.h"
#include "shell/UiManager_formula.h"
#include "shell/UiManager_limo.h"
#include "shell/UiManager_monster.h"
#include "shell/mission_ui.h"

engine::handle<TimeUpScript> TimeUpScript::instance;

namespace {

constexpr float seconds_per_minute = 60;

void show(const engine::handle<engine::scene_object>& o, bool on) {
    if (engine::scene_object* p = o.get()) p->set_active(on);
}

void send(std::string_view event) {
    // Events are dropped while there is no FireBasseInit instance.
    if (FireBasseInit::Instance() != nullptr) FireBasseInit::FireBaseEvent(event);
}

// Calls the manager's time-up entry when the manager of this scene exists.
template <class M>
void time_up(const engine::handle<M>& manager) {
    if (M* m = manager.get()) m->OnTimesUp();
}

// The manager of this scene has finished its level (or is leaving the scene): the countdown stands.
template <class M>
bool stands(const engine::handle<M>& manager) {
    const M* m = manager.get();
    // A missing manager does not hold the countdown, so scenes with just one of the managers still
    // count.
    return m != nullptr && m->countdown_stands();
}

} // namespace

std::string TimeUpScript::format(float minutes, float seconds) {
    const auto whole = [](float v) { return std::to_string(static_cast<long long>(v)); };
    // The first 0 is fixed and only the seconds are padded, so 1 and 5 give 01:05. Fractions are
    // cut off, not rounded.
    return "0" + whole(minutes) + ":" + (seconds < 10 ? "0" : "") + whole(seconds);
}

// A later instance replaces this one as the shared handle.
void TimeUpScript::on_create() { instance = this; }

void TimeUpScript::on_activate() {
    NosSelected = false;
    FreezeTime = false;
    Minutes = 0;
    Seconds = 0;
    // Arms the time-up calls again. The remaining time and CutSceneActive are left alone, so
    // values set before activation survive it.
    OnlyOnce = true;
    show(MainObject, false);
    if (engine::ui_text* text = Mode_02_Counter_Time.get()) {
        text->object().set_active(false);
        text->set_text("00:00");
    }
}

void TimeUpScript::show_time() {
    if (engine::ui_text* text = Mode_02_Counter_Time.get()) {
        text->object().set_active(true);
        text->set_enabled(true);
        text->set_text(format(Minutes, Seconds));
    }
}

void TimeUpScript::on_frame() {
    // One finished manager is enough to hold everything, including the display and the time-up
    // calls.
    if (stands(UiManager::instance) || stands(UiManagerBike::instance) || stands(UiManager_limo::instance) ||
        stands(UiManager_monster::instance) || stands(UiManager_formula::instance))
        return;
    StartCounter = !CutSceneActive;
    if (CutSceneActive || FreezeTime) {
        // When frozen the group stays visible, and during a cut-scene it is hidden. Minutes and
        // Seconds keep their values from the last counted frame.
        show(MainObject, !CutSceneActive);
        show_time();
        return;
    }
    show(MainObject, true);
    const float left = Current_Time_To_Complete_Level;
    // For 75.5 seconds left, this gives 75 mod 60 = 15 and the next line gives 1, shown as 01:15.
    // Cutting the fraction first also turns a small negative rest such as -0.01 into 0.
    Seconds = std::fmod(std::trunc(left), seconds_per_minute);
    Minutes = std::trunc(std::fabs(left / seconds_per_minute));
    if (Current_Time_To_Complete_Level >= 0) Current_Time_To_Complete_Level -= engine::time().delta;
    // Exactly 0 counts as time up, and 0 is also the starting value, so SetLevelTime has to come
    // before the first counted frame.
    if (Current_Time_To_Complete_Level <= 0 && OnlyOnce) {
        time_up(UiManager::instance);
        time_up(UiManagerBike::instance);
        time_up(UiManager_limo::instance);
        time_up(UiManager_monster::instance);
        time_up(UiManager_formula::instance);
        OnlyOnce = false;
    }
    show_time();
}

// OnlyOnce is not armed here; on_activate does that.
void TimeUpScript::SetLevelTime(float seconds) {
    Current_Time_To_Complete_Level = seconds;
    TotalTime = seconds;
}

void TimeUpScript::SetCutSceneActive(bool Value) { CutSceneActive = Value; }
void TimeUpScript::FuntionStartCounter() { StartCounter = true; }
void TimeUpScript::FuntionNoCounter() { StartCounter = false; }
void TimeUpScript::ButtonClickSound() { mission_ui::button_click(); }

void TimeUpScript::answered() {
    // The panel closes before the event is raised, so a listener that opens it again is not
    // undone.
    show(AdPanel, false);
    TimesEvent.invoke();
}

void TimeUpScript::Freeze_Time_Ad() {
    send("Freeze_Time_Ad");
    FreezeTime = true;
    // on_frame tests both flags together, so clearing this one does not restart the count, but it
    // lets the display group show again.
    CutSceneActive = false;
    mission_ui::button_click();
    StartCounter = false;
    answered();
}

void TimeUpScript::ChangeThemeAd() {
    send("Change_Theme_Ad");
    CutSceneActive = false;
    mission_ui::button_click();
    StartCounter = true;
    // With 3 rows a stored 0 leads to 1, while a stored 2, -1 or 7 leads to 0.
    const int stored = PlayerPrefsHandler::AdTheme();
    const int count = static_cast<int>(ChangeThemeData.size());
    // The next row, or 0 past the last row or from a stored value outside the rows (the int limit too).
    const int t = stored >= 0 && stored < count - 1 ? stored + 1 : 0;
    // This fails only when there are no rows at all, since t is then 0 and count is 0.
    if (t < count) {
        const MeshData& row = ChangeThemeData[static_cast<std::size_t>(t)];
        for (std::size_t i = 0; i < row.Mesh.size(); ++i) {
            engine::renderer* r = row.Mesh[i].get();
            // Renderers and materials pair up by index, so a row with 4 renderers and 3 materials
            // leaves the fourth as it was.
            if (r == nullptr || i >= row.MeshMaterials.size()) continue;
            r->set_shared_material(row.MeshMaterials[i]);
        }
    } else {
        engine::log::warning("TimeUpScript: no theme rows to change to");
    }
    // The same t picks the row here, but its range comes from ChangeThemeData, so this list may be
    // shorter and needs its own check.
    if (static_cast<std::size_t>(t) < ChnageThemeDataMulti.size())
        for (const MultiMaterial& m : ChnageThemeDataMulti[static_cast<std::size_t>(t)].MutilMat)
            if (engine::renderer* r = m.Mesh.get()) r->set_shared_materials(m.MeshMaterials);
    // Stored even when no row was applied, in which case it is 0.
    PlayerPrefsHandler::AdTheme(t);
    answered();
    // Raised after TimesEvent, once the new materials are set and the theme is stored.
    if (GameController* game = GameController::instance.get()) game->GameEvent.invoke();
}

// Declining changes neither the theme nor FreezeTime, so the count resumes from the time that was
// left unless it was frozen before.
void TimeUpScript::NoThanks() {
    CutSceneActive = false;
    StartCounter = true;
    mission_ui::button_click();
    answered();
}

const engine::call_table* TimeUpScript::calls() const {
    using T = TimeUpScript;
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("SetLevelTime", &T::SetLevelTime),
                                           engine::bind_call("SetCutSceneActive", &T::SetCutSceneActive),
                                           engine::bind_call("FuntionStartCounter", &T::FuntionStartCounter),
                                           engine::bind_call("FuntionNoCounter", &T::FuntionNoCounter),
                                           engine::bind_call("ButtonClickSound", &T::ButtonClickSound),
                                           engine::bind_call("Freeze_Time_Ad", &T::Freeze_Time_Ad),
                                           engine::bind_call("ChangeThemeAd", &T::ChangeThemeAd),
                                           engine::bind_call("NoThanks", &T::NoThanks)}};
    return &table;
}
