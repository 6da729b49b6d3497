#include "missions/framework_hooks.h"

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "framework/core/game_hooks.h"
#include "missions/GameController.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/UiManager.h"

namespace framework_hooks {

namespace {

constexpr const char* OnHitEffectName = "OnHitEffect";

// Only while the first-person UI manager exists; the flash is the first live component of its hit-effect object
// that answers the call.
void flash_player_hit() {
    UiManager* ui = UiManager::instance.get();
    if (ui == nullptr) return;
    engine::scene_object* effect = ui->PlayerhitEffect.get();
    if (effect == nullptr) return;
    for (const auto& c : effect->components())
        if (!c->destroyed() && c->has_call(OnHitEffectName)) {
            c->call(OnHitEffectName);
            return;
        }
}

void fail_level() {
    if (UiManager* ui = UiManager::instance.get()) ui->OnFail();
}

void set_enemy_front(bool front) {
    if (GameController* game = GameController::instance.get()) game->EnemyFront = front;
}

float look_sensitivity() { return PlayerPrefsHandler::GetSensitivity(); }

} // namespace

void fill() {
    TarvikFPSRuntime::GameHooks& hooks = TarvikFPSRuntime::Hooks();
    hooks.flashPlayerHit = &flash_player_hit;
    hooks.failLevel = &fail_level;
    hooks.setEnemyFront = &set_enemy_front;
    hooks.lookSensitivity = &look_sensitivity;
}

} // namespace framework_hooks
