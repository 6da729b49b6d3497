/*
 * Adds one animal to the level's kill total on its first frame and reports its death once, by
 * direct call or by name.
 */
#include "content/hunt_target.h"

#include "engine/core/scene_object.h"
#include "missions/GameController.h"
#include "shell/UiManager.h"

void hunt_target::on_first_frame() {
    if (GameController* game = GameController::instance.get()) game->TotalKills += 1;
}

void hunt_target::Kill() {
    if (dead) return;
    // Set before the calls below, so a further Kill() returns at once.
    dead = true;
    if (UiManager* ui = UiManager::instance.get()) ui->OnEnemyKill();
    object().set_active(false);
}

const engine::call_table* hunt_target::calls() const {
    static const engine::call_table table{nullptr, {engine::bind_call("Kill", &hunt_target::Kill)}};
    return &table;
}
