/*
 * Moves the stored settings into the controls and the engine, and the player's changes back into
 * the store. Activation schedules CheckAllFun, which fills both sliders, sets the listener volume
 * and passes the stored quality level through SetQuality, the same path a new choice takes.
 */
#include "shell/SettingPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_slider.h"
#include "shell/MainMenuHandler.h"
#include "shell/PlayerPrefsHandler.h"

float SettingPanel::stored_sensitivity() {
    const float stored = PlayerPrefsHandler::GetSensitivity();
    // NaN fails both comparisons and so goes on to the repair below, where it needs its own test
    // because clamp can't order it. A stored 200 becomes 150, a 5 becomes 10.
    if (stored >= min_sensitivity && stored <= max_sensitivity) return stored;
    const float fitted = std::isnan(stored) ? PlayerPrefsHandler::default_sensitivity
                                            : std::clamp(stored, min_sensitivity, max_sensitivity);
    engine::log::warning("SettingPanel: look sensitivity " + std::to_string(stored) + " outside " +
                         std::to_string(min_sensitivity) + ".." + std::to_string(max_sensitivity) + "; using " +
                         std::to_string(fitted));
    PlayerPrefsHandler::GetSensitivity(fitted);
    return fitted;
}

void SettingPanel::on_activate() {
    CurrentValue = PlayerPrefsHandler::GetGraphics();
    invoke("CheckAllFun", fill_delay);
}

void SettingPanel::CheckAllFun() {
    const float sound = PlayerPrefsHandler::GetSound();
    if (engine::ui_slider* s = SoundSlider.get()) s->set_value_silently(sound);
    engine::audio_listener::set_volume(sound);
    if (engine::ui_slider* s = SensSlider.get()) s->set_value_silently(stored_sensitivity());
    SetQuality(PlayerPrefsHandler::GetGraphics());
}

void SettingPanel::SetQuality(int level) {
    MainMenuHandler::click();
    engine::application& app = engine::application::current();
    const int marks = static_cast<int>(GraphicsSelected.size());
    // The highest level is the last one that has both a mark and an engine level: 3 marks and 6
    // levels give 2, no marks and 6 levels give 5.
    const int top = std::min(marks > 0 ? marks : app.quality_level_count(), app.quality_level_count()) - 1;
    // top is -1 if the engine reports no levels; raising it to 0 keeps the clamp bounds in order.
    const int fitted = std::clamp(level, 0, std::max(top, 0));
    if (fitted != level) engine::log::warning("SettingPanel: no quality level " + std::to_string(level));
    app.set_quality_level(fitted, false);
    for (const auto& mark : GraphicsSelected)
        if (engine::scene_object* m = mark.get()) m->set_active(false);
    PlayerPrefsHandler::GetGraphics(fitted);
    // Without marks the level is still applied and stored, but there is nothing to light.
    if (static_cast<std::size_t>(fitted) < GraphicsSelected.size())
        if (engine::scene_object* m = GraphicsSelected[static_cast<std::size_t>(fitted)].get()) m->set_active(true);
}

void SettingPanel::SetSound(float value) {
    engine::audio_listener::set_volume(value);
    PlayerPrefsHandler::GetSound(value);
}

// Stored as given; a value outside the range is fitted when stored_sensitivity next reads it.
void SettingPanel::SetSens(float value) { PlayerPrefsHandler::GetSensitivity(value); }

const engine::call_table* SettingPanel::calls() const {
    using S = SettingPanel;
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("CheckAllFun", &S::CheckAllFun), engine::bind_call("SetQuality", &S::SetQuality),
         engine::bind_call("SetSound", &S::SetSound), engine::bind_call("SetSens", &S::SetSens)}};
    return &table;
}
