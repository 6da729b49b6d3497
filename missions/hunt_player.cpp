#include "missions/hunt_player.h"

#include "engine/core/scene_object.h"
#include "missions/GameController.h"

namespace hunt_player {

engine::scene_object* object() {
    GameController* game = GameController::instance.get();
    return game != nullptr ? game->PlayerTransform.get() : nullptr;
}

bool damage(int amount) {
    engine::scene_object* player = object();
    if (player == nullptr) return false;
    // The player's health is the component that takes damage by name.
    for (const auto& c : player->components())
        if (!c->destroyed() && c->has_call("TakeDamage")) return c->call("TakeDamage", amount);
    return false;
}

} // namespace hunt_player
