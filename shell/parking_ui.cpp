/*
 * Holds the endings of a parking level: paying the win and leaving the scene by restart, home or
 * advance. The three leaving routines suspend first, so nothing changes until the delay is over,
 * and each clears the shared parked count. The level key in the store carries progress between
 * scenes: delayed_advance writes it and level_index reads it back.
 */
#include "shell/parking_ui.h"

#include <string>

#include "engine/app/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/active_store.h"
#include "engine/ui/ui_text.h"
#include "missions/StaticVariable.h"
#include "shell/mission_ui.h"
#include "shell/scene_names.h"

namespace parking_ui {

namespace {

void set_text(const engine::handle<engine::ui_text>& text, int value) {
    if (engine::ui_text* t = text.get())
        t->set_text(std::to_string(value));
    else
        engine::log::warning("parking UI: missing bonus text");
}

} // namespace

int level_index(std::string_view level_key) {
    const int k = engine::settings().get_int(level_key, 0);
    engine::log::info("Level No Parking=" + std::to_string(k));
    return k;
}

// The handle is taken by value because the routine outlives the call that started it.
engine::routine delayed_restart(engine::handle<engine::scene_object> click_audio, controls_switch controls) {
    co_await engine::wait_real_seconds{mission_ui::real_seconds_before_next};
    mission_ui::play_click_audio(click_audio);
    if (engine::scene_manager* scenes = engine::scene_manager::current())
        scenes->load_async(scenes->active_index());
    else
        engine::log::error("parking UI: no scene manager to restart the scene");
    // Runs even when no scene manager was found. The function pointer is called without a test, so
    // it must not be null.
    controls(true);
    mission_ui::set_time_scale(1);
    StaticVariable::count = 0;
}

engine::routine delayed_home(engine::handle<engine::scene_object> click_audio) {
    co_await engine::wait_real_seconds{mission_ui::real_seconds_before_next};
    mission_ui::play_click_audio(click_audio);
    mission_ui::direct_load(scene_names::MainMenuDunmoor);
    StaticVariable::count = 0;
}

// Both string views are read after the wait, so the characters they refer to must live at least
// that long, as string literals do.
engine::routine delayed_advance(engine::handle<engine::scene_object> click_audio, std::string_view level_key,
                                std::string_view mode_scene) {
    co_await engine::wait_real_seconds{mission_ui::real_seconds_before_next};
    mission_ui::play_click_audio(click_audio);
    engine::key_value_store& store = engine::settings();
    // Read after the wait, so a change made to the key meanwhile counts.
    int k = store.get_int(level_key, 0);
    if (k >= level_count || k < 0) {
        engine::log::warning("parking UI: level key " + std::to_string(k) + " outside the levels, back to the menu");
        mission_ui::set_time_scale(1);
        StaticVariable::count = 0;
        mission_ui::direct_load(scene_names::MainMenuDunmoor);
        co_return;
    }
    k += 1;
    store.set_int(level_key, k);
    engine::log::info("Selected Level Parking" + std::to_string(k));
    mission_ui::set_time_scale(1);
    StaticVariable::count = 0;
    // From 48 the key becomes 49 and the mode scene loads; from 49 it becomes 50 and the menu
    // loads. A further advance at 50 takes the branch above and leaves the key alone.
    mission_ui::direct_load(k >= level_count ? scene_names::MainMenuDunmoor : mode_scene);
}

int pay_win(const engine::handle<engine::ui_text>& game_bonus, const engine::handle<engine::ui_text>& time_bonus,
            const engine::handle<engine::ui_text>& total_bonus) {
    set_text(game_bonus, mission_ui::win_game_bonus);
    set_text(time_bonus, mission_ui::win_time_bonus);
    set_text(total_bonus, mission_ui::win_total);
    // The coins are added even if a text is missing, and again on each call, so call this once per
    // win.
    mission_ui::add_currency(mission_ui::win_total);
    return mission_ui::win_total;
}

} // namespace parking_ui
