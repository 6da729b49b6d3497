#pragma once
// The body an animal of a hunting level is shot at until the game's own enemies arrive: a collider on the enemies'
// layer and a health pool that takes the guns' damage; when it runs out the animal's hunt_target reports the kill.
#include "engine/core/scene_object.h"
#include "framework/characters/health/health_component.h"

class hunt_target_body : public engine::component_of<hunt_target_body, TarvikFPSRuntime::HealthComponent> {
public:
    static constexpr int enemy_layer = 11;

    int GetHealth() const override { return health; }
    void TakeDamage(int amount) override;
    bool IsAlive() const override { return health > 0; }

    int health = 100;
};

namespace content {

// Gives a herd animal its body: collider, layer and health.
void give_hunt_body(engine::scene_object& animal);

} // namespace content
