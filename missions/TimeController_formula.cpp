/*
 * Keeps the time of one level and passes its end to UiManager_formula. Control starts in
 * on_first_frame, which needs the manager to exist already because the level index comes from it.
 * After that on_frame does the work in a fixed order: step the time, raise the attack flag, take
 * the time-up step, write the text. starton_failtime restarts this cycle with 10 seconds, and
 * Delay fails the level through a separate routine.
 */
#include "missions/TimeController_formula.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "missions/countdown_text.h"
#include "missions/transport_texts.h"
#include "shell/UiManager_formula.h"

bool TimeController_formula::mode_05_is_time_up = false;
bool TimeController_formula::Mode_05_Game_Paused = false;
bool TimeController_formula::Mode_05_Mode_attacked = false;

void TimeController_formula::on_first_frame() {
    // A failed start leaves this false, and with it on_frame changes neither time nor text.
    ready_ = false;
    UiManager_formula* ui = UiManager_formula::instance.get();
    if (ui == nullptr) {
        engine::log::error("TimeController_formula: no UiManager_formula in the scene");
        return;
    }
    const int slot = countdown_text::slot(ui->LevelIndex, Mode_05_Level_Complete_Timers.size());
    if (slot < 0) {
        engine::log::error("TimeController_formula: no time limit for level " + std::to_string(ui->LevelIndex));
        return;
    }
    // Kept so that on_frame can look up the full limit again after the remaining time has run
    // down.
    remainder = slot;
    Mode_05_Mode_attacked = false;
    Mode_05_Level_Complete_Time = static_cast<float>(Mode_05_Level_Complete_Timers[static_cast<std::size_t>(slot)]);
    checkIt = false;
    mode_05_is_time_up = false;
    Mode_05_Game_Paused = false;
    ready_ = true;
}

void TimeController_formula::on_frame() {
    if (!ready_) return;
    // It stands once its level is won (the success follows) or the scene is being left.
    if (const UiManager_formula* ui = UiManager_formula::instance.get(); ui != nullptr && ui->countdown_stands())
        return;
    const float before = Mode_05_Level_Complete_Time;
    // Pausing skips only this subtraction, and the checks and the text below still run. A time of
    // exactly 0 is stepped once more, which takes it below 0 and ends the level.
    if (before >= 0 && !Mode_05_Game_Paused) Mode_05_Level_Complete_Time = before - engine::time().delta;
    const int limit = Mode_05_Level_Complete_Timers[static_cast<std::size_t>(remainder)];
    // A limit of 45 sets the flag at 35 seconds left. Nothing in on_frame clears it, so it holds
    // until a restart.
    if (Mode_05_Level_Complete_Time <= static_cast<float>(limit - 10)) Mode_05_Mode_attacked = true;
    if (Mode_05_Level_Complete_Time < 0 && !mode_05_is_time_up) {
        if (auto* up = Mode_05_Timer_Up.get()) {
            if (auto* parent = up->object().parent()) parent->set_active(true);
            up->set_text(std::string(transport_texts::time_up));
        }
        // Without a manager the message, the log line and the flag are still handled, and only
        // this report is dropped.
        if (auto* ui = UiManager_formula::instance.get()) ui->OnTimesUp();
        engine::log::info(transport_texts::after_failing);
        mode_05_is_time_up = true;
    }
    if (auto* text = Mode_05_Counter_Time_Text.get()) text->set_text(countdown_text::format(before));
}

// This has an effect only after a successful first frame, because it does not set ready_ itself.
void TimeController_formula::starton_failtime() {
    Mode_05_Mode_attacked = false;
    Mode_05_Level_Complete_Time = 10;
    checkIt = false;
    mode_05_is_time_up = false;
    Mode_05_Game_Paused = false;
}

void TimeController_formula::Delay(float t) { start_routine(delay_routine(t)); }

engine::routine TimeController_formula::delay_routine(float t) {
    // The wait runs apart from on_frame, so neither the pause flag nor a second chance given
    // meanwhile cancels the failure.
    co_await engine::wait_seconds{t};
    if (auto* ui = UiManager_formula::instance.get()) ui->OnFail();
    engine::log::info(transport_texts::waiting_failing);
}

const engine::call_table* TimeController_formula::calls() const {
    // Built on the first call and then shared by all instances. The strings are the names for
    // bound calls, so renaming a method does not change them.
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("starton_failtime", &TimeController_formula::starton_failtime),
         engine::bind_call("Delay", &TimeController_formula::Delay)}};
    return &table;
}
