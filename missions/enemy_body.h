#pragma once
// The part of a hunting enemy that the player's guns hit: on the enemy's object and on each of its other collider
// objects (a collider without it would take the hit and pass nothing on), it passes every hit's damage to the
// EnemyScript and the FlyingAi on its object or a parent (each one whose maxHealth is 0 or more), and answers the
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
