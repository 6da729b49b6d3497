/*
 * Runs a background scene load and a display timer as two routines that meet in CanLoadScene.
 * Activation clears that flag and either raises it at once or starts the timer that raises it
 * later; the load routine polls it each frame and then lets the loaded scene take over. With
 * InstantLoad the load routine draws the text and bar, otherwise the timer does.
 */
#include "shell/SceneLoader.h"

#include <cmath>
#include <string>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace {

constexpr float activation_progress = 0.9f; // a background load holds here until activation is allowed

// Nearest whole number, halves to the even neighbour (the default rounding mode).
float round_even(float v) { return std::nearbyint(v); }

// A fraction of 0.125 gives 12.5 and so "12%", while 0.375 gives 37.5 and "38%".
std::string percent(float fraction) { return std::to_string(static_cast<int>(round_even(fraction * 100.0f))) + "%"; }

} // namespace

void SceneLoader::LoadScene(std::string name) {
    sceneName_s = std::move(name);
    LoadScene();
}

void SceneLoader::LoadScene() { start_routine(load_routine()); }

void SceneLoader::on_activate() {
    // A flag left up by an earlier activation would let the scene in before the display time is
    // over.
    CanLoadScene = false;
    if (InstantLoad)
        CanLoadScene = true;
    else
        start_routine(display_time_routine());
    if (executeInStart) start_routine(load_routine());
}

engine::routine SceneLoader::load_routine() {
    // The name is read after this wait, so the load uses what sceneName_s holds by then.
    co_await engine::next_frame{};
    engine::scene_manager* scenes = engine::scene_manager::current();
    if (scenes == nullptr) {
        engine::log::error("SceneLoader: no scene manager to load \"" + sceneName_s + "\"");
        co_return;
    }
    // An unknown name is reported by the scene manager; the panel then stays up.
    std::shared_ptr<engine::async_load> job = scenes->load_async(sceneName_s);
    if (!job) co_return;
    // Has to come before the polling, or the scene could take over while the timer still runs.
    job->set_allow_activation(false);
    while (!job->is_done()) {
        const float progress = job->progress();
        if (progress >= activation_progress) {
            // At 0.9 the text reads 90%, while the rounded fill is 1 and shows a full bar.
            if (InstantLoad) {
                if (auto* text = loadingValue_T.get()) text->set_text(percent(progress));
                if (auto* bar = loadingBar_I.get()) bar->set_fill_amount(round_even(progress));
            }
            if (CanLoadScene) job->set_allow_activation(true);
        }
        co_await engine::next_frame{};
    }
}

engine::routine SceneLoader::display_time_routine() {
    if (!(Total_Time > 0)) { // no minimum time to show (also guards the fraction below)
        CanLoadScene = true;
        co_return;
    }
    while (Current_Time_Loading <= Total_Time) {
        // The text is set before the time is added and the bar after it: with Total_Time 6 and a
        // step of 0.3 the first pass shows 0% and a fill of 0.05.
        if (auto* text = loadingValue_T.get()) text->set_text(percent(Current_Time_Loading / Total_Time));
        Current_Time_Loading += engine::time().delta;
        if (auto* bar = loadingBar_I.get()) bar->set_fill_amount(Current_Time_Loading / Total_Time);
        co_await engine::next_frame{};
    }
    CanLoadScene = true;
}

const engine::call_table* SceneLoader::calls() const {
    static const engine::call_table table{
        nullptr, {engine::call_entry{"LoadScene", [](engine::component& c, const engine::call_arg& arg) {
                                         auto& self = static_cast<SceneLoader&>(c);
                                         // One entry serves both overloads by the type of the
                                         // argument: none uses the stored name, a string replaces
                                         // it, and another type is refused with false.
                                         if (std::holds_alternative<std::monostate>(arg)) {
                                             self.LoadScene();
                                             return true;
                                         }
                                         if (const auto* name = std::get_if<std::string>(&arg)) {
                                             self.LoadScene(*name);
                                             return true;
                                         }
                                         return false;
                                     }}}};
    return &table;
}
