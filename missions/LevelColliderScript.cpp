/*
 * Turns the first valid trigger entry into saved progress and then into the level's success
 * sequence. The body is frozen on that entry and released again at activation, while OnlyOnce
 * stays cleared until the object is created anew.
 */
#include "missions/LevelColliderScript.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/store/active_store.h"
#include "missions/park_test.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/UiManager.h"
#include "shell/store_keys.h"

void LevelColliderScript::on_create() {
    OnlyOnce = true;
    Rigid = object().get_component<engine::rigid_body>();
}

void LevelColliderScript::on_activate() {
    if (engine::rigid_body* body = Rigid.get()) body->set_kinematic(false);
}

void LevelColliderScript::on_trigger_enter(engine::collider& other) {
    if (!OnlyOnce || !other.object().compare_tag(park_test::park_point_tag)) return;
    // A level already ended, or a scene being left, gains nothing from its triggers.
    if (UiManager* ui = UiManager::instance.get(); ui != nullptr && ui->level_closed("LevelColliderScript")) return;
    if (engine::rigid_body* body = Rigid.get()) body->set_kinematic(true);
    const int level = PlayerPrefsHandler::CurrentLevel();
    switch (LevelData) {
    case CurrentColliderData::FinishLevel: {
        PlayerPrefsHandler::SetCurrentSubLevel(level, PlayerPrefsHandler::GetCurrentSublevel(level) + 1);
        // Only finishing the newest open level opens another. With 5 open, finishing level 4 gives
        // 5 >= 5 and raises the count to 6; replaying level 2 gives 3 >= 5 and changes nothing.
        if (level + 1 >= PlayerPrefsHandler::GetCurrentLevelUnlocked())
            PlayerPrefsHandler::GetCurrentLevelUnlocked(PlayerPrefsHandler::GetCurrentLevelUnlocked() + 1);
        engine::key_value_store& store = engine::settings();
        const int completed = store.get_int(store_keys::Mode01LevelComplted, 0);
        // The same guard for the completed count: level 4 with 4 completed makes it 5, while a
        // replay of level 2 leaves it.
        if (level >= completed) store.set_int(store_keys::Mode01LevelComplted, completed + 1);
        if (UiManager* ui = UiManager::instance.get()) ui->level_finished(level);
        // Moved on last, after level_finished has been given the number of the level just played.
        PlayerPrefsHandler::CurrentLevel(level + 1);
        break;
    }
    case CurrentColliderData::IncreaseCheckPoint:
        PlayerPrefsHandler::SetCurrentSubLevel(level, PlayerPrefsHandler::GetCurrentSublevel(level) + 1);
        break;
    default:
        return;
    }
    if (engine::scene_object* scene = CutScene.get())
        scene->set_active(true);
    else if (UiManager* ui = UiManager::instance.get())
        ui->SuccessPannel();
    OnlyOnce = false;
}
