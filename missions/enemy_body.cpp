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

// A ray hit reaches each enemy kind found, ground animal first; one whose full health is below 0 takes none.
void enemy_body::TakeDamage(int amount) {
    if (EnemyScript* e = ground(); e != nullptr && e->maxHealth >= 0) e->TakeDamage(amount);
    if (FlyingAi* b = bird(); b != nullptr && b->maxHealth >= 0) b->TakeDamage(amount);
}

bool enemy_body::IsAlive() const {
    if (const EnemyScript* e = ground()) return !e->ISDead;
    if (const FlyingAi* b = bird()) return !b->ISDead;
    return false;
}
