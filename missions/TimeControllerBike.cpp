/*
 * Runs a per-level countdown and reports its end to the scene's UiManagerBike. on_first_frame
 * picks the limit and sets ready_, which lets on_frame count, show the time and take the time-up
 * step. The second-chance call puts a short time back into the same countdown, while Delay runs
 * beside it as a routine. The static flags are shared by all instances and outlive a scene, so the
 * first frame sets them again.
 */
#include "missions/TimeControllerBike.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "missions/countdown_text.h"
#include "missions/transport_texts.h"
#include "shell/UiManagerBike.h"

bool TimeControllerBike::Check_Time_is_over = false;
bool TimeControllerBike::Check_Game_is_Paused = false;
bool TimeControllerBike::Check_is_attack_Mode = false;

namespace {
constexpr float second_chance = 10; // seconds
constexpr int attack_after = 10;    // seconds run down before the attack flag
} // namespace

void TimeControllerBike::on_first_frame() {
    // Cleared first, so that either early return below leaves on_frame idle.
    ready_ = false;
    UiManagerBike* ui = UiManagerBike::instance.get();
    if (ui == nullptr) {
        engine::log::error("TimeControllerBike: no UiManagerBike in the scene");
        return;
    }
    const int slot = countdown_text::slot(ui->Mode_02_Index_Level, Mode_02_Time_To_Complete_level.size());
    if (slot < 0) {
        engine::log::error("TimeControllerBike: no time limit for level " + std::to_string(ui->Mode_02_Index_Level));
        return;
    }
    // on_frame indexes the table with this slot unchecked, so the table must not shrink
    // afterwards.
    Mode_02_Reminder_Time = slot;
    Check_is_attack_Mode = false;
    Current_Time_To_Complete_Level = static_cast<float>(Mode_02_Time_To_Complete_level[static_cast<std::size_t>(slot)]);
    Check_Time_is_over = false;
    Check_Game_is_Paused = false;
    ready_ = true;
}

void TimeControllerBike::on_frame() {
    if (!ready_) return;
    // It stands once its level is won (the success follows) or the scene is being left.
    if (const UiManagerBike* ui = UiManagerBike::instance.get(); ui != nullptr && ui->countdown_stands()) return;
    const float before = Current_Time_To_Complete_Level;
    // Once below 0 the time stays put: 0.01 less a delta of 0.02 gives -0.01, and later frames
    // skip the step.
    if (before >= 0 && !Check_Game_is_Paused) Current_Time_To_Complete_Level = before - engine::time().delta;
    const int limit = Mode_02_Time_To_Complete_level[static_cast<std::size_t>(Mode_02_Reminder_Time)];
    // With a limit of 60 the flag rises at 50 seconds left.
    if (Current_Time_To_Complete_Level <= static_cast<float>(limit - attack_after)) Check_is_attack_Mode = true;
    // The time stays below 0 after running out, so the flag is what limits this block to one run.
    if (Current_Time_To_Complete_Level < 0 && !Check_Time_is_over) {
        if (auto* up = Mode_02_Time_Up_text.get()) {
            if (auto* parent = up->object().parent()) parent->set_active(true);
            up->set_text(std::string(transport_texts::time_up));
        }
        if (auto* ui = UiManagerBike::instance.get()) ui->OnTimesUp();
        Check_Time_is_over = true;
    }
    if (auto* text = Mode_02_Counter_Time.get()) text->set_text(countdown_text::format(before));
}

// Clearing Check_Time_is_over arms the time-up step again, so a second run-out is reported too.
void TimeControllerBike::Mode_02_Start_Level_Fail_Timer() {
    Check_is_attack_Mode = false;
    Current_Time_To_Complete_Level = second_chance;
    Check_Time_is_over = false;
    Check_Game_is_Paused = false;
}

void TimeControllerBike::Delay(float t) { start_routine(delay_routine(t)); }

engine::routine TimeControllerBike::delay_routine(float t) {
    co_await engine::wait_seconds{t};
    // The manager is looked up after the wait, so one that has gone in the meantime is skipped.
    if (auto* ui = UiManagerBike::instance.get()) ui->Mode_02_Level_Failed();
}

const engine::call_table* TimeControllerBike::calls() const {
    using C = TimeControllerBike;
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("Mode_02_Start_Level_Fail_Timer", &C::Mode_02_Start_Level_Fail_Timer),
         engine::bind_call("Delay", &C::Delay)}};
    return &table;
}
