#pragma once
// What the framework asks of the game that runs it. The framework is a layer below the game and never names the
// game's types: where a Part of the framework calls out to the game (its UI, its level controller, its stored
// settings), it goes through this one table, which the game fills once per run from its own singletons.
//
// Every hook is a plain function pointer; null means the game left it empty, and the call helpers below then do
// nothing or answer the framework's own default. The run context clears the table with the other statics, so a
// run without a game (a framework test) sees it empty.
//
// To add a hook:
//   1. add a pointer member to GameHooks, null by default, with a comment saying what the game answers and when;
//   2. add a call helper in the GameHook namespace that gives the default (or does nothing) when it is null;
//   3. fill it in the game's one filling file (missions/framework_hooks.cpp), keeping the instance checks the
//      Part asks for inside the game's function;
//   4. test both sides: the filled hook reaches the game, the empty one gives the default.
// Hooks are read where they are used, never cached, so a hook filled or cleared mid-run takes effect at once.
namespace engine {
class sprite;
}

namespace TarvikFPSRuntime {

// The three sprites of the default crosshair that the game's HUD holds.
enum class CrosshairSprite : int { Default = 0, Target = 1, CenterDot = 2 };

struct GameHooks {
    // Flashes the player-hit effect of the game's HUD; called on every damage, whoever is damaged.
    void (*flashPlayerHit)() = nullptr;
    // Fails the current level (the delayed fail after a death).
    void (*failLevel)() = nullptr;
    // Tells the game whether an enemy is in the weapon's line of fire; set every frame by the ray weapon, which
    // casts only while this is filled.
    void (*setEnemyFront)(bool front) = nullptr;
    // The stored look sensitivity, degrees per second per unit of look input.
    float (*lookSensitivity)() = nullptr;
    // The default crosshair's sprite of that kind from the game's HUD; null while there is no HUD or it leaves
    // the sprite unset. The sprite lives at least until the call's caller returns.
    const engine::sprite* (*crosshairSprite)(CrosshairSprite which) = nullptr;
    // Whether an enemy is in the weapon's line of fire, as the game holds it (false without a level controller).
    bool (*enemyInFront)() = nullptr;
    // A cut-scene plays: the default crosshair is not drawn.
    bool (*cutSceneActive)() = nullptr;
    // A panel over the play shows (pause, level end, objective, ads): the default crosshair is not drawn.
    bool (*crosshairCovered)() = nullptr;
};

// The table of this run; the game fills it, the run context clears it.
GameHooks& Hooks();
void ClearGameHooks();

namespace GameHook {

// The look sensitivity when the game gives none.
inline constexpr float DefaultLookSensitivity = 70.0f;

void FlashPlayerHit();
void FailLevel();
// False (and nothing is told) when the game does not listen.
bool ListensForEnemyFront();
void SetEnemyFront(bool front);
float LookSensitivity();
// Null when the game gives none.
const engine::sprite* GetCrosshairSprite(CrosshairSprite which);
// False when the game does not say.
bool EnemyInFront();
bool CutSceneActive();
bool CrosshairCovered();

} // namespace GameHook

} // namespace TarvikFPSRuntime
