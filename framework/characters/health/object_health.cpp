/*
 * Keeps health within its limits and turns crossings between alive and dead into callbacks.
 * SetHealth clamps the value, handles a wake-up and then checks for death; TakeDamage goes through
 * it. The flag isPreviouslyDead remembers the side last handled, so further damage to a dead
 * object does not announce its death again. A wake-up can be held back by a countdown coroutine,
 * and a death can schedule the level's failure.
 */
#include "framework/characters/health/object_health.h"

#include <climits>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "framework/core/game_hooks.h"

namespace TarvikFPSRuntime {

namespace {
constexpr const char* DelayAndLevelFailName = "DelayAndLevelFail";
} // namespace

int ObjectHealth::ClampToInt(long long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int ObjectHealth::Magnitude(int amount) {
    // Widened before negating, because -INT_MIN does not fit an int; that input ends up as
    // INT_MAX.
    const long long a = amount < 0 ? -static_cast<long long>(amount) : static_cast<long long>(amount);
    return ClampToInt(a);
}

void ObjectHealth::on_create() {
    wakeUpCallbackDelayCoroutine.Make(*this);
    OnTakeDamageCallback.add([this](int amount) { onTakeDamageEvent.invoke(amount); });
    OnWakeUpCallback.add([this] { onWakeUpEvent.invoke(); });
    OnBeforeWakeUpCallback.add([this] { onBeforeWakeUpEvent.invoke(); });
    OnWakeUpTimerCallback.add([this](float left) { onWakeUpTimerEvent.invoke(left); });
    OnDeadCallback.add([this] { onDeathEvent.invoke(); });
    // Dying again during the countdown cancels the pending wake-up.
    OnDeadCallback.add([this] { wakeUpCallbackDelayCoroutine.Stop(); });
}

void ObjectHealth::SetHealth(int value) {
    if (value > maxHealth)
        health = maxHealth;
    else if (value < minHealth)
        health = minHealth;
    else
        health = value;

    if (IsAlive() && isPreviouslyDead) {
        // Without a delay, or before on_create has made the coroutine, the wake-up is raised at
        // once.
        if (wakeUpDelay > 0 && wakeUpCallbackDelayCoroutine.Made())
            wakeUpCallbackDelayCoroutine->Start([this](float delay) { return WakeUpDelay(delay); }, wakeUpDelay, true);
        else
            OnWakeUpCallback.raise();
        // Cleared when the countdown starts, not when it ends, so a death during the delay is
        // announced too.
        isPreviouslyDead = false;
    }
    DeathCheck();
}

void ObjectHealth::DeathCheck() {
    if (IsAlive() || isPreviouslyDead) return;
    OnDeadCallback.raise();
    isPreviouslyDead = true;
    if (DeathFailsLevel()) invoke(DelayAndLevelFailName, LevelFailDelay);
}

void ObjectHealth::TakeDamage(int amount) {
    const int a = Magnitude(amount);
    // Computed in 64 bits so a huge hit cannot wrap round: 10 - 25 gives -15, which SetHealth then
    // raises to minHealth. A fatal hit raises the death callbacks in here, before the damage
    // callback below.
    SetHealth(ClampToInt(static_cast<long long>(health) - a));
    OnTakeDamageCallback.raise(a);
    DeathCheck();
    FlashPlayerHit();
}

void ObjectHealth::FlashPlayerHit() { GameHook::FlashPlayerHit(); }

void ObjectHealth::DelayAndLevelFail() { GameHook::FailLevel(); }

engine::routine ObjectHealth::WakeUpDelay(float delay) {
    OnBeforeWakeUpCallback.raise();
    float remaining = delay;
    // With a delay of 1 and frames of 0.4 s the timer reports 1, 0.6 and 0.2, and the wake-up
    // follows on the next frame.
    while (remaining > 0) {
        OnWakeUpTimerCallback.raise(remaining);
        remaining -= engine::time().delta;
        co_await engine::next_frame{};
    }
    OnWakeUpCallback.raise();
}

const engine::call_table* ObjectHealth::calls() const {
    // Binds the name that DeathCheck passes to invoke; both use the same constant so they cannot
    // drift apart.
    static const engine::call_table table{nullptr,
                                          {engine::bind_call(DelayAndLevelFailName, &ObjectHealth::DelayAndLevelFail)}};
    return &table;
}

} // namespace TarvikFPSRuntime
