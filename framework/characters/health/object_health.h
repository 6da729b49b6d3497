#pragma once
// Health clamped between minHealth and maxHealth, alive while above 0, with code and designer events for damage,
// death and wake-up (health above 0 again after a death, at once or after wakeUpDelay seconds of game time).
//
// Game rules of every ObjectHealth, whichever object it is: each TakeDamage flashes the first-person HUD's hit
// effect, and each death asks the first-person UI manager to fail the level 3 s later ("DelayAndLevelFail", a
// delayed call on game time, not cancelled by a wake-up), except the death of a non-player character's health
// (DeathFailsLevel). Both are skipped while there is no UI manager or hit
// effect; the fail entry itself does nothing once the level has ended.
// Damage amounts and sums are taken in 64 bits and held to the int range, so the int limits behave.
// Code-event subscribers run in subscription order.
#include "engine/core/callback_list.h"
#include "engine/core/event_list.h"
#include "engine/core/routine.h"
#include "framework/characters/health/health_component.h"
#include "framework/characters/owned_coroutine.h"

namespace TarvikFPSRuntime {

class ObjectHealth : public engine::component_of<ObjectHealth, HealthComponent> {
public:
    using OnTakeDamageEvent = engine::event_list<int>;
    using OnWakeUpTimerEvent = engine::event_list<float>;
    using Token = engine::callback_list<>::token;

    static constexpr float LevelFailDelay = 3; // seconds of game time from a death to the level's fail

    int GetHealth() const override { return health; }
    void TakeDamage(int amount) override;
    bool IsAlive() const override { return health > 0; }
    void on_create() override;
    virtual void SetHealth(int value);
    // Whether a death of this health fails the level (the delayed "DelayAndLevelFail"): every health's does but a
    // non-player character's, whose death is the player's doing.
    virtual bool DeathFailsLevel() const { return true; }

    int GetMaxHealth() const { return maxHealth; }
    void SetMaxHealth(int value) { maxHealth = value; }
    int GetMinHealth() const { return minHealth; }
    void SetMinHealth(int value) { minHealth = value < 0 ? 0 : value; }
    float GetWakeUpDelay() const { return wakeUpDelay; }
    void SetWakeUpDelay(float value) { wakeUpDelay = value; }
    OnTakeDamageEvent& GetTakeDamageEvent() { return onTakeDamageEvent; }
    void SetTakeDamageEvent(OnTakeDamageEvent value) { onTakeDamageEvent = std::move(value); }
    engine::event_list<>& GetOnWakeUpEvent() { return onWakeUpEvent; }
    void SetOnWakeUpEvent(engine::event_list<> value) { onWakeUpEvent = std::move(value); }
    engine::event_list<>& GetOnBeforeWakeUpEvent() { return onBeforeWakeUpEvent; }
    void SetOnBeforeWakeUpEvent(engine::event_list<> value) { onBeforeWakeUpEvent = std::move(value); }
    OnWakeUpTimerEvent& GetOnWakeUpTimerEvent1() { return onWakeUpTimerEvent; }
    void SetOnWakeUpTimerEvent1(OnWakeUpTimerEvent value) { onWakeUpTimerEvent = std::move(value); }
    engine::event_list<>& GetOnDeathEvent() { return onDeathEvent; }
    void SetOnDeathEvent(engine::event_list<> value) { onDeathEvent = std::move(value); }

    Token AddOnTakeDamageCallback(engine::callback_list<int>::function f) { return OnTakeDamageCallback.add(f); }
    void RemoveOnTakeDamageCallback(Token t) { OnTakeDamageCallback.remove(t); }
    Token AddOnDeadCallback(engine::callback_list<>::function f) { return OnDeadCallback.add(f); }
    void RemoveOnDeadCallback(Token t) { OnDeadCallback.remove(t); }
    Token AddOnWakeUpCallback(engine::callback_list<>::function f) { return OnWakeUpCallback.add(f); }
    void RemoveOnWakeUpCallback(Token t) { OnWakeUpCallback.remove(t); }
    Token AddOnBeforeWakeUpCallback(engine::callback_list<>::function f) { return OnBeforeWakeUpCallback.add(f); }
    void RemoveOnBeforeWakeUpCallback(Token t) { OnBeforeWakeUpCallback.remove(t); }
    Token AddOnWakeUpTimerCallback(engine::callback_list<float>::function f) { return OnWakeUpTimerCallback.add(f); }
    void RemoveOnWakeUpTimerCallback(Token t) { OnWakeUpTimerCallback.remove(t); }

    // Called by name 3 s after each death.
    void DelayAndLevelFail();
    const engine::call_table* calls() const override;

    // Designer data.
    int health = 100;
    int maxHealth = 100;
    int minHealth = 0;
    float wakeUpDelay = 0; // seconds; 0 or less: at once
    OnTakeDamageEvent onTakeDamageEvent;
    engine::event_list<> onWakeUpEvent;
    engine::event_list<> onBeforeWakeUpEvent;
    OnWakeUpTimerEvent onWakeUpTimerEvent;
    engine::event_list<> onDeathEvent;

protected:
    // The routine of a delayed wake-up: before-event, the seconds left each frame, then the wake-up.
    engine::routine WakeUpDelay(float delay);
    // |amount| held to the int range (the lowest int has no int absolute value).
    static int Magnitude(int amount);
    static int ClampToInt(long long value);

    OwnedCoroutine<float> wakeUpCallbackDelayCoroutine;
    bool isPreviouslyDead = false;
    engine::callback_list<int> OnTakeDamageCallback;
    engine::callback_list<> OnDeadCallback;
    engine::callback_list<> OnWakeUpCallback;
    engine::callback_list<> OnBeforeWakeUpCallback;
    engine::callback_list<float> OnWakeUpTimerCallback;

private:
    void DeathCheck();
    static void FlashPlayerHit();
};

} // namespace TarvikFPSRuntime
