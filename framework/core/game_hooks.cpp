#include "framework/core/game_hooks.h"

#include "framework/core/singleton/statics_reset.h"

namespace TarvikFPSRuntime {

namespace {
GameHooks table;
} // namespace

GameHooks& Hooks() {
    static const bool registered = (RegisterStaticsReset(&ClearGameHooks), true);
    (void)registered;
    return table;
}

void ClearGameHooks() { table = GameHooks{}; }

namespace GameHook {

void FlashPlayerHit() {
    if (auto hook = Hooks().flashPlayerHit) hook();
}

void FailLevel() {
    if (auto hook = Hooks().failLevel) hook();
}

bool ListensForEnemyFront() { return Hooks().setEnemyFront != nullptr; }

void SetEnemyFront(bool front) {
    if (auto hook = Hooks().setEnemyFront) hook(front);
}

float LookSensitivity() {
    auto hook = Hooks().lookSensitivity;
    return hook != nullptr ? hook() : DefaultLookSensitivity;
}

} // namespace GameHook

} // namespace TarvikFPSRuntime
