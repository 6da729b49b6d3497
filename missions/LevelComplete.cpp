/*
 * Switches the level-complete panels and stores the mode offer, with its entries reachable by name
 * through the call table at the end. Next swaps panel 0 for panel 1, while Try_Mode records the
 * offer and loads the menu scene. Both video entries start the same timed routine, which hides the
 * loading panel when its wait ends; only Try_ThisVehicle shows that panel first.
 */
#include "missions/LevelComplete.h"

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/store/active_store.h"
#include "services/shared_settings.h"
#include "shell/mission_ui.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"

engine::handle<LevelComplete> LevelComplete::instance;

namespace {

// The index is tested before the handle, so a short list or an empty slot ends in a warning, and
// Next can still switch the other panel.
void show(const std::vector<engine::handle<engine::scene_object>>& list, std::size_t i, bool on) {
    if (i < list.size() && list[i].get() != nullptr)
        list[i]->set_active(on);
    else
        engine::log::warning("LevelComplete: no level-complete panel " + std::to_string(i));
}

} // namespace

void LevelComplete::on_create() { instance = this; }

void LevelComplete::on_first_frame() {
    services::shared_settings::set_controls(services::control_type::on_screen_mobile);
}

void LevelComplete::Next() {
    show(Level_Complte_Panels, 0, false);
    show(Level_Complte_Panels, 1, true);
}

void LevelComplete::Try_Mode() {
    engine::key_value_store& store = engine::settings();
    // Both keys are written before the load, so the menu scene finds them in the store.
    store.set_int(store_keys::TryingMode, 1);
    store.set_int(store_keys::UnlockedMode, Random_Mode_Number);
    mission_ui::direct_load(scene_names::MainMenuDunmoor);
}

void LevelComplete::increasetext(engine::handle<engine::scene_object> /*sender*/, const engine::event_data& /*data*/) {
    Try_Mode();
}

void LevelComplete::OnPress_RewardedVideo() { start_routine(video_wait_routine()); }

void LevelComplete::Try_ThisVehicle() {
    if (engine::scene_object* p = Loading_Screen_Panel.get()) p->set_active(true);
    start_routine(video_wait_routine());
}

engine::routine LevelComplete::video_wait_routine() {
    // Real seconds pass even at time scale 0, so a paused game does not hold the panel up.
    co_await engine::wait_real_seconds{video_wait};
    // The handle is resolved again after the wait, since the panel may have gone in the meantime.
    if (engine::scene_object* p = Loading_Screen_Panel.get()) p->set_active(false);
}

const engine::call_table* LevelComplete::calls() const {
    using L = LevelComplete;
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("Next", &L::Next),
                                           engine::bind_call("Try_Mode", &L::Try_Mode),
                                           engine::bind_call("OnPress_RewardedVideo", &L::OnPress_RewardedVideo),
                                           engine::bind_call("Try_ThisVehicle", &L::Try_ThisVehicle)}};
    return &table;
}
