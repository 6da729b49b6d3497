/*
 * Gives a level its time limit and calls UiManager_monster once that time is used up.
 * on_first_frame copies the limit into the remaining time and clears the static flags, and
 * on_frame lowers that time by each frame's delta. The end is noticed when the time first drops
 * below 0, and isTimeOver then blocks a repeat. starton_failtime clears that block and grants 10
 * more seconds.
 */
#include "missions/TimeController_monster.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "missions/countdown_text.h"
#include "missions/transport_texts.h"
#include "shell/UiManager_monster.h"

bool TimeController_monster::isTimeOver = false;
bool TimeController_monster::isGamePaused = false;
bool TimeController_monster::isAttackMode = false;

void TimeController_monster::on_first_frame() {
    ready_ = false;
    UiManager_monster* ui = UiManager_monster::instance.get();
    // The manager must be in place by this component's first frame, as the lookup is not tried
    // again later.
    if (ui == nullptr) {
        engine::log::error("TimeController_monster: no UiManager_monster in the scene");
        return;
    }
    const int slot = countdown_text::slot(ui->LevelIndex, Mode_03_Level_Complete_Times.size());
    if (slot < 0) {
        engine::log::error("TimeController_monster: no time limit for level " + std::to_string(ui->LevelIndex));
        return;
    }
    remainder = slot;
    isAttackMode = false;
    // The table holds whole seconds, and the copy is a float so that fractions of a second can be
    // taken off.
    timeToCompleteLevel = static_cast<float>(Mode_03_Level_Complete_Times[static_cast<std::size_t>(slot)]);
    checkIt = false;
    isTimeOver = false;
    isGamePaused = false;
    ready_ = true;
}

void TimeController_monster::on_frame() {
    // This also guards the table lookup below, since remainder is known to be a valid slot only
    // after a successful start.
    if (!ready_) return;
    // It stands once its level is won (the success follows) or the scene is being left.
    if (const UiManager_monster* ui = UiManager_monster::instance.get(); ui != nullptr && ui->countdown_stands())
        return;
    const float before = timeToCompleteLevel;
    // With 0.3 left and a delta of 0.5 the time becomes -0.2 and stays there, because the next
    // frame finds it below 0.
    if (before >= 0 && !isGamePaused) timeToCompleteLevel = before - engine::time().delta;
    const int limit = Mode_03_Level_Complete_Times[static_cast<std::size_t>(remainder)];
    // A limit of 30 gives a threshold of 20, and reaching 20 exactly already counts.
    if (timeToCompleteLevel <= static_cast<float>(limit - 10)) isAttackMode = true;
    if (timeToCompleteLevel < 0 && !isTimeOver) {
        if (auto* up = Mode_03_Timer_Up.get()) {
            if (auto* parent = up->object().parent()) parent->set_active(true);
            up->set_text(std::string(transport_texts::time_up));
        }
        if (auto* ui = UiManager_monster::instance.get()) ui->OnTimesUp();
        engine::log::info(transport_texts::after_failing);
        isTimeOver = true;
    }
    // Written even on the time-up frame and while paused, from the value before this frame's step.
    if (auto* text = Mode_03_Counter_Time_Text.get()) text->set_text(countdown_text::format(before));
}

void TimeController_monster::starton_failtime() {
    isAttackMode = false;
    timeToCompleteLevel = 10;
    checkIt = false;
    // This must be cleared together with the new time, or the end of the extra 10 seconds would go
    // unreported.
    isTimeOver = false;
    isGamePaused = false;
}

void TimeController_monster::Delay(float t) { start_routine(delay_routine(t)); }

engine::routine TimeController_monster::delay_routine(float t) {
    co_await engine::wait_seconds{t};
    // Read after the wait, so that a manager lost in the meantime is skipped. The log line follows
    // either way.
    if (auto* ui = UiManager_monster::instance.get()) ui->OnFail();
    engine::log::info(transport_texts::waiting_failing);
}

const engine::call_table* TimeController_monster::calls() const {
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("starton_failtime", &TimeController_monster::starton_failtime),
         engine::bind_call("Delay", &TimeController_monster::Delay)}};
    return &table;
}
