/*
 * Holds the one table of game callbacks and the helpers that call through it. The helpers reach
 * the table through Hooks(), whose first call also arranges for the table to be emptied when the
 * engine resets its statics.
 */
#include "framework/core/game_hooks.h"

#include "engine/app/statics.h"

namespace TarvikFPSRuntime {

namespace {
GameHooks table;
} // namespace

GameHooks& Hooks() {
    // The initialiser runs on the first call only, so the reset is registered once; the comma
    // expression exists to give that call a value to store.
    static const bool registered = (engine::statics::register_reset(&ClearGameHooks), true);
    (void)registered;
    return table;
}

void ClearGameHooks() { table = GameHooks{}; }

namespace GameHook {

namespace {
// A yes-or-no question to the game: no when it gives no answer.
bool Answer(bool (*hook)()) { return hook != nullptr && hook(); }
} // namespace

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

const engine::sprite* GetCrosshairSprite(CrosshairSprite which) {
    auto hook = Hooks().crosshairSprite;
    return hook != nullptr ? hook(which) : nullptr;
}

bool EnemyInFront() { return Answer(Hooks().enemyInFront); }
bool CutSceneActive() { return Answer(Hooks().cutSceneActive); }
bool CrosshairCovered() { return Answer(Hooks().crosshairCovered); }

} // namespace GameHook

} // namespace TarvikFPSRuntime
