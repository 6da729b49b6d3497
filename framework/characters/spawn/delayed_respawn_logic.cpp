/*
 * Turns the base rule's immediate comeback into a coroutine that spans frames. Initialize ties
 * that coroutine to the handler, Respawn starts Countdown, and Countdown awaits Phase twice,
 * calling the virtual hooks around each wait.
 */
#include "framework/characters/spawn/delayed_respawn_logic.h"

#include "engine/core/world.h"
#include "framework/characters/spawn/respawn_handler.h"

namespace TarvikFPSRuntime {

void DelayedRespawnLogic::Initialize(engine::transform* target_, std::shared_ptr<SpawnSettings> spawnSettings_,
                                     RespawnHandler* respawnHandler_) {
    RespawnLogic::Initialize(target_, std::move(spawnSettings_), respawnHandler_);
    // Without a handler the coroutine is never made, and Respawn then does nothing.
    if (respawnHandler_ != nullptr) delayCoroutine.Make(*respawnHandler_);
}

void DelayedRespawnLogic::Respawn() {
    // A rule that goes away stops its countdown with its handle, so the routine never outlives it.
    if (delayCoroutine.Made()) delayCoroutine->Start([this] { return Countdown(this); });
}

void DelayedRespawnLogic::OnSpawn() {
    PlaceAtSpawn();
    ActivateObject();
    Report();
}

void DelayedRespawnLogic::OnActivate() { ActivateObject(); }

// The hook sees the time before this frame's delta comes off. With 1 second and frames of 0.4 it
// gets 1, 0.6 and 0.2, then the phase ends; with 0 it gets 0 once and still waits one frame.
engine::routine DelayedRespawnLogic::Phase(DelayedRespawnLogic* rule, float seconds,
                                           void (DelayedRespawnLogic::*eachFrame)(float)) {
    // The first frame always counts, whatever the delay.
    do {
        (rule->*eachFrame)(seconds);
        seconds -= engine::time().delta;
        co_await engine::next_frame{};
    } while (seconds > 0);
}

engine::routine DelayedRespawnLogic::Countdown(DelayedRespawnLogic* rule) {
    rule->OnBeforeSpawn();
    co_await Phase(rule, rule->delayBeforeSpawn, &DelayedRespawnLogic::OnBeforeSpawnDelay);
    rule->OnSpawn();
    rule->OnBeforeActivate();
    co_await Phase(rule, rule->delayBeforeActivate, &DelayedRespawnLogic::OnBeforeActivateDelay);
    rule->OnActivate();
}

} // namespace TarvikFPSRuntime
