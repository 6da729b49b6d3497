/*
 * Forwards health queries and hits to whichever enemy script is found, searching again on each
 * call. A ground enemy takes precedence over a flying one; with neither, health is 0, the enemy
 * counts as dead and damage is dropped.
 */
#include "missions/enemy_body.h"

#include "engine/core/scene_object.h"
#include "missions/EnemyScript.h"
#include "missions/FlyingAi.h"

EnemyScript* enemy_body::ground() const { return object().get_component_in_parent<EnemyScript>(true); }
FlyingAi* enemy_body::bird() const { return object().get_component_in_parent<FlyingAi>(true); }

int enemy_body::GetHealth() const {
    if (const EnemyScript* e = ground()) return e->currentHealth;
    if (const FlyingAi* b = bird()) return b->currentHealth;
    return 0;
}

void enemy_body::TakeDamage(int amount) {
    if (EnemyScript* e = ground())
        e->TakeDamage(amount);
    else if (FlyingAi* b = bird())
        b->TakeDamage(amount);
}

bool enemy_body::IsAlive() const {
    if (const EnemyScript* e = ground()) return !e->ISDead;
    if (const FlyingAi* b = bird()) return !b->ISDead;
    return false;
}
