/*
 * Counts a level's time down and tells UiManager_QuardBike when it has run out. The limit is
 * chosen once, at the first frame, and until that succeeds on_frame does nothing. While the
 * manager reports that the countdown stands, on_frame returns before it touches the time or the
 * text, so the display keeps its last value. starton_failtime refills the countdown, and Delay
 * leads to OnFail without regard to the time left.
 */
#include "missions/TimeController_QuardBike.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "missions/countdown_text.h"
#include "missions/transport_texts.h"
#include "shell/UiManager_QuardBike.h"

bool TimeController_QuardBike::isTimeOver = false;
bool TimeController_QuardBike::isGamePaused = false;
bool TimeController_QuardBike::isAttackMode = false;

namespace {
constexpr float second_chance = 10; // seconds
constexpr int attack_after = 10;    // seconds run down before the attack flag
} // namespace

void TimeController_QuardBike::on_first_frame() {
    ready_ = false;
    UiManager_QuardBike* ui = UiManager_QuardBike::instance.get();
    if (ui == nullptr) {
        engine::log::error("TimeController_QuardBike: no UiManager_QuardBike in the scene");
        return;
    }
    // A level index of 13 reads slot 3. A negative slot means that no limit was found, and the
    // countdown then stays off.
    const int slot = countdown_text::slot(ui->LevelIndex, timeToCompleteLevels.size());
    if (slot < 0) {
        engine::log::error("TimeController_QuardBike: no time limit for level " + std::to_string(ui->LevelIndex));
        return;
    }
    remainder = slot;
    isAttackMode = false;
    timeToCompleteLevel = static_cast<float>(timeToCompleteLevels[static_cast<std::size_t>(slot)]);
    checkIt = false;
    // Static flags keep their values from an earlier level, so a leftover true here would suppress
    // this level's time-up.
    isTimeOver = false;
    isGamePaused = false;
    // Set last, once the slot and the time are both valid for on_frame.
    ready_ = true;
}

void TimeController_QuardBike::on_frame() {
    if (!ready_) return;
    // It stands once its level is won (the success follows) or the scene is being left.
    if (const UiManager_QuardBike* ui = UiManager_QuardBike::instance.get(); ui != nullptr && ui->countdown_stands())
        return;
    // The text below shows this value, from before the step, so the display never shows the
    // negative time that ends the countdown.
    const float before = timeToCompleteLevel;
    if (before >= 0 && !isGamePaused) timeToCompleteLevel = before - engine::time().delta;
    const int limit = timeToCompleteLevels[static_cast<std::size_t>(remainder)];
    if (timeToCompleteLevel <= static_cast<float>(limit - attack_after)) isAttackMode = true;
    if (timeToCompleteLevel < 0 && !isTimeOver) {
        if (auto* up = TimeUptext.get()) {
            // The text's parent is switched on as well, since a text under an inactive parent
            // would not show.
            if (auto* parent = up->object().parent()) parent->set_active(true);
            up->set_text(std::string(transport_texts::time_up));
        }
        if (auto* ui = UiManager_QuardBike::instance.get()) ui->OnTimesUp();
        engine::log::info(transport_texts::after_failing);
        // From here on the block is skipped until starton_failtime or a new first frame clears the
        // flag.
        isTimeOver = true;
    }
    if (auto* text = timecounterText.get()) text->set_text(countdown_text::format(before));
}

void TimeController_QuardBike::starton_failtime() {
    isAttackMode = false;
    // Only the remaining time changes. The attack threshold in on_frame still comes from the
    // level's own limit.
    timeToCompleteLevel = second_chance;
    checkIt = false;
    isTimeOver = false;
    isGamePaused = false;
}

void TimeController_QuardBike::Delay(float t) { start_routine(delay_routine(t)); }

engine::routine TimeController_QuardBike::delay_routine(float t) {
    // t is a by-value parameter, so it lives in the routine's own frame while the routine is
    // suspended.
    co_await engine::wait_seconds{t};
    if (auto* ui = UiManager_QuardBike::instance.get()) ui->OnFail();
    engine::log::info(transport_texts::waiting_failing);
}

const engine::call_table* TimeController_QuardBike::calls() const {
    using C = TimeController_QuardBike;
    static const engine::call_table table{
        nullptr, {engine::bind_call("starton_failtime", &C::starton_failtime), engine::bind_call("Delay", &C::Delay)}};
    return &table;
}
