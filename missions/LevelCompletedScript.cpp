/*
 * Pays the coins for a finished level and then animates the figures on the result panel. The time
 * from creation to the first frame decides the bonus, and the coins are added at once; the
 * counters only display them. StartCounter fills the three figures one after another, and the
 * doubling button pays the same sum again and counts the total up further. The counting routines
 * share Time03, TotalBounus and CurrentBounus.
 */
#include "missions/LevelCompletedScript.h"

#include <algorithm>
#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "services/sound_player.h"
#include "shell/FireBasseInit.h"
#include "shell/PlayerPrefsHandler.h"

engine::handle<LevelCompletedScript> LevelCompletedScript::Instance;

namespace {

constexpr float fast_bonus = 100;
constexpr float slow_bonus = 50;
constexpr float fast_total = 300;
constexpr float slow_total = 250;
// Used only when the duration equals fast_limit exactly, as the other two branches test strictly
// below and above it.
constexpr float boundary_total = 200;

void write(const engine::handle<engine::ui_text>& text, float value) {
    // The cast drops the fraction, so a running value of 66.7 is shown as 66.
    if (engine::ui_text* t = text.get()) t->set_text(std::to_string(static_cast<long long>(value)));
}

void coin_sound() {
    services::sound_player* p = services::sound_player::instance();
    // Called on each counting frame, so the sound starts again only once the player has fallen
    // silent.
    if (p != nullptr && !p->is_playing()) p->play_effect("CoinSound");
}

void add_coins(float amount) {
    // A saturating sum keeps a very large balance at the limit of int instead of letting it
    // overflow.
    PlayerPrefsHandler::Coins(engine::mathf::saturating_add(PlayerPrefsHandler::Coins(), static_cast<int>(amount)));
}

float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

} // namespace

void LevelCompletedScript::on_create() {
    Instance = this;
    // The start of the measured time, so this object must be created when the level begins, not
    // when its panel opens.
    StartTime = static_cast<float>(engine::time().time);
    if (engine::scene_object* b = Buttons.get()) b->set_active(false);
}

void LevelCompletedScript::on_activate() {
    if (engine::ui_button* b = TwoXButton.get()) b->set_interactable(true);
    CurrentSpeedBouns = 0;
    Time01 = Time02 = Time03 = 0;
    CurrentLevelCompleted = 0;
}

void LevelCompletedScript::on_first_frame() {
    EndTime = static_cast<float>(engine::time().time);
    Duration = EndTime - StartTime;
    if (Duration < fast_limit) {
        CurrentSpeedBouns = fast_bonus;
        CurrentBounus = fast_total;
    } else if (Duration > fast_limit) {
        CurrentSpeedBouns = slow_bonus;
        CurrentBounus = slow_total;
    } else {
        // CurrentSpeedBouns is not set here and keeps the 0 given by on_activate.
        CurrentBounus = boundary_total;
    }
    // Paid before any counting starts, so leaving the panel during the animation costs the player
    // nothing.
    add_coins(CurrentBounus);
    paid_ = true;
}

void LevelCompletedScript::StartCounter() { start_routine(count_up()); }

engine::routine LevelCompletedScript::count_up() {
    for (;;) {
        if (TotalBounus > CurrentBounus) break;
        // Unscaled time keeps the counters moving while the game's time scale is near zero.
        const float step = engine::time().unscaled_delta * SpeedCal;
        // Each stage runs until its timer passes 1. A timer at 0.98 with a step of 0.05 reaches
        // 1.03, the clamp makes that 1, and the full amount is written; the next frame goes on to
        // the following stage.
        if (Time01 <= 1) {
            Time01 += step;
            coin_sound();
            TotalSpeedBonus = CurrentSpeedBouns * clamp01(Time01);
            write(SpeedBonus, TotalSpeedBonus);
        } else if (Time02 <= 1) {
            Time02 += step;
            coin_sound();
            CurrentLevelCompleted = static_cast<float>(level_payment) * clamp01(Time02);
            write(LevelCompleted, CurrentLevelCompleted);
        } else if (Time03 <= 1) {
            Time03 += step;
            coin_sound();
            TotalBounus = CurrentBounus * clamp01(Time03);
            write(TotalCoins, TotalBounus);
        } else if (engine::scene_object* b = Buttons.get()) {
            b->set_active(true);
        }
        co_await engine::next_frame{};
    }
    if (engine::scene_object* b = Buttons.get()) b->set_active(true);
}

void LevelCompletedScript::TwoXButtonClick() {
    if (doubled_) return;
    // The script lives from the level's start; before its panel has paid there is nothing to double, and the
    // panel's one doubling is kept for the payment.
    if (!paid_) {
        engine::log::warning("LevelCompletedScript: a doubling before the level's payment is ignored");
        return;
    }
    // Set before the payment, so a second click returns at the top and cannot pay twice.
    doubled_ = true;
    if (FireBasseInit::Instance() != nullptr) FireBasseInit::FireBaseEvent("2xReward_Ad");
    // Remembers the total shown at the click, so the second count carries on from there instead of
    // from zero.
    CurerntTwoXReward = TotalBounus;
    if (engine::ui_button* b = TwoXButton.get()) b->set_interactable(false);
    Time03 = 0;
    const float before = CurrentBounus;
    CurrentBounus = 2 * CurrentBounus;
    // Only the difference is added, because the first half was paid already: a bonus of 300
    // becomes 600 and 300 more coins are given.
    add_coins(CurrentBounus - before);
    start_routine(count_doubling());
}

engine::routine LevelCompletedScript::count_doubling() {
    for (;;) {
        if (TotalBounus <= CurrentBounus && Time03 <= 1) {
            Time03 += engine::time().unscaled_delta * SpeedCal;
            coin_sound();
            // Interpolates from the remembered total to the doubled one: from 300 to 600, a Time03
            // of 0.5 shows 450.
            TotalBounus = CurerntTwoXReward + (CurrentBounus - CurerntTwoXReward) * clamp01(Time03);
            write(TotalCoins, TotalBounus);
        }
        co_await engine::next_frame{};
    }
}

const engine::call_table* LevelCompletedScript::calls() const {
    using L = LevelCompletedScript;
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("StartCounter", &L::StartCounter),
                                           engine::bind_call("TwoXButtonClick", &L::TwoXButtonClick)}};
    return &table;
}
