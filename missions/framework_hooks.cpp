/*
 * Implements the framework's hooks as free functions whose addresses fill() puts into the hook
 * table. Those that need a game object look up its singleton at each call and keep no pointer, so
 * they follow whichever instance exists at that moment. Events such as a hit or a failure are
 * passed on to the UI manager, while the queries read its fields or those of the level controller
 * and the countdown.
 */
#include "missions/framework_hooks.h"

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/ui/sprite.h"
#include "framework/core/game_hooks.h"
#include "missions/GameController.h"
#include "missions/PlayerHitEffect.h"
#include "missions/TimeUpScript.h"
#include "shell/SettingPanel.h"
#include "shell/UiManager.h"

namespace framework_hooks {

namespace {

// Only while the first-person UI manager and its hit flash exist.
void flash_player_hit() {
    UiManager* ui = UiManager::instance.get();
    if (ui == nullptr) return;
    if (PlayerHitEffect* effect = ui->PlayerhitEffect.get()) effect->OnHitEffect();
}

// Without a UI manager the failure is dropped, not kept for later.
void fail_level() {
    if (UiManager* ui = UiManager::instance.get()) ui->OnFail();
}

// Sets the flag that enemy_in_front() reads back; without a level controller the value is lost and
// the query answers false.
void set_enemy_front(bool front) {
    if (GameController* game = GameController::instance.get()) game->EnemyFront = front;
}

// Goes through a static function, so no settings panel instance is needed.
float look_sensitivity() { return SettingPanel::stored_sensitivity(); }

// Only while the first-person UI manager exists; an unset sprite gives none.
const engine::sprite* crosshair_sprite(TarvikFPSRuntime::CrosshairSprite which) {
    const UiManager* ui = UiManager::instance.get();
    if (ui == nullptr) return nullptr;
    switch (which) {
    case TarvikFPSRuntime::CrosshairSprite::Default:
        return ui->DefaultSprite.get();
    case TarvikFPSRuntime::CrosshairSprite::Target:
        return ui->TargetSprite.get();
    case TarvikFPSRuntime::CrosshairSprite::CenterDot:
        return ui->CenterDot.get();
    }
    // Reached only by a value outside the three cases above.
    return nullptr;
}

bool enemy_in_front() {
    const GameController* game = GameController::instance.get();
    return game != nullptr && game->EnemyFront;
}

// A scene without a countdown counts as having no cut scene.
bool cut_scene_active() {
    const TimeUpScript* countdown = TimeUpScript::instance.get();
    return countdown != nullptr && countdown->CutSceneActive;
}

// The pause, level-complete, level-failed, objective and ads panels of the first-person UI manager.
bool crosshair_covered() {
    const UiManager* ui = UiManager::instance.get();
    if (ui == nullptr) return false;
    // The list holds the handles' addresses, so none is copied. An unset panel is skipped, and the
    // first one active in the hierarchy ends the search.
    for (const engine::handle<engine::scene_object>* panel :
         {&ui->Mode_01_Pause_Menu, &ui->Level_Complete_Pannel, &ui->Level_Failed_Pannel, &ui->ObjectivePannel,
          &ui->AdsPanel})
        if (const engine::scene_object* o = panel->get(); o != nullptr && o->active_in_hierarchy()) return true;
    return false;
}

} // namespace

// Only stores addresses and touches no singleton, so it can run before any of the game's objects
// exist.
void fill() {
    TarvikFPSRuntime::GameHooks& hooks = TarvikFPSRuntime::Hooks();
    hooks.flashPlayerHit = &flash_player_hit;
    hooks.failLevel = &fail_level;
    hooks.setEnemyFront = &set_enemy_front;
    hooks.lookSensitivity = &look_sensitivity;
    hooks.crosshairSprite = &crosshair_sprite;
    hooks.enemyInFront = &enemy_in_front;
    hooks.cutSceneActive = &cut_scene_active;
    hooks.crosshairCovered = &crosshair_covered;
}

} // namespace framework_hooks
