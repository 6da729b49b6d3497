#pragma once
// The part of a hunting enemy that the player's guns hit: on the enemy's object (and on its other collider
// objects), it passes every hit's damage to the EnemyScript or FlyingAi on its object or a parent, and answers the
// enemy's health and whether it still lives.
#include "engine/core/component.h"
#include "framework/characters/health/health_component.h"

class EnemyScript;
class FlyingAi;

class enemy_body : public engine::component_of<enemy_body, TarvikFPSRuntime::HealthComponent> {
public:
    int GetHealth() const override;
    void TakeDamage(int amount) override;
    bool IsAlive() const override;

private:
    EnemyScript* ground() const;
    FlyingAi* bird() const;
};
