/*
 * Finds the player through the level controller on every call and caches nothing, so a player
 * spawned later is picked up without notice. Damage goes through the same lookup.
 */
#include "missions/hunt_player.h"

#include "engine/core/scene_object.h"
#include "framework/characters/health/fp_health.h"
#include "missions/GameController.h"

namespace hunt_player {

engine::scene_object* object() {
    GameController* game = GameController::instance.get();
    engine::transform* player = game != nullptr ? game->PlayerTransform.get() : nullptr;
    return player != nullptr ? &player->object() : nullptr;
}

bool damage(int amount) {
    engine::scene_object* player = object();
    if (player == nullptr) return false;
    TarvikFPSRuntime::FPHealth* health = player->get_component<TarvikFPSRuntime::FPHealth>();
    if (health == nullptr) return false;
    health->TakeDamage(amount);
    // Means the hit was delivered, not that the health fell.
    return true;
}

} // namespace hunt_player
