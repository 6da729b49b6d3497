/*
 * Drives an enemy through patrol, chase, attack and death using a few shared flags. on_frame first
 * settles whether the agent may move, then steps the patrol, then the attack, so a destination set
 * by AttackPlayer replaces the waypoint's in the same frame. TakeDamage ends the patrol and marks
 * the enemy as hit, which turns movement into a chase. ISDead guards the death path and stops the
 * frame step early. The strike itself comes from OnAttack, apart from the trigger that starts the
 * attack animation.
 */
#include "missions/EnemyScript.h"

#include "engine/anim/animator.h"
#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "missions/GameController.h"
#include "missions/enemy_parts.h"
#include "missions/hunt_player.h"
#include "services/sound_player.h"
#include "shell/UiManager.h"

namespace {
constexpr float deactivate_after = 3; // seconds from death to the object switching off
}

void EnemyScript::on_activate() {
    // This runs at each activation, while health is filled only at the first frame, so switching
    // the object on again forgets the hit but keeps the health.
    EnemyisHit = false;
    if (StartMove) StartMoving();
}

void EnemyScript::on_first_frame() {
    if (GameController* game = GameController::instance.get())
        game->TotalKills += 1;
    else
        engine::log::warning("EnemyScript: no level controller to count " + object().name());
    if (engine::scene_object* bar = HealthObject.get()) bar->set_active(true);
    enemy_parts::show_health(Healthbar, 1, 1);
    CurrentCoolDown = 0;
    ISDead = false;
    animator = object().get_component<engine::animator>();
    navMeshAgent = object().get_component<engine::nav_agent>();
    if (!animator || !navMeshAgent)
        engine::log::warning("EnemyScript: " + object().name() + " lacks its animator or agent");
    player = hunt_player::object();
    currentHealth = maxHealth;
}

void EnemyScript::on_frame() {
    // The player may appear after this enemy, so the handle is looked up again each frame.
    player = hunt_player::object();
    engine::nav_agent* agent = navMeshAgent.get();
    if (ISDead) {
        if (agent != nullptr) agent->set_is_stopped(true);
        return;
    }
    enemy_parts::show_health(Healthbar, currentHealth, maxHealth);
    // Counting stops just below 0, which satisfies the <= 0 test in AttackPlayer, so the value
    // does not keep falling while no attack happens.
    if (CurrentCoolDown >= 0) CurrentCoolDown -= engine::time().delta;

    engine::scene_object* target = player.get();
    const engine::animator* anim = animator.get();
    if (anim != nullptr && enemy_parts::busy(*anim)) {
        if (agent != nullptr) agent->set_is_stopped(true);
        // isMoving is left alone: a hit enemy that was moving resumes its chase when the clip
        // ends, but the patrol needs StartMoving to begin again.
        FollowWaypoints = false;
    } else if (isMoving) {
        if (agent != nullptr) agent->set_is_stopped(false);
        if (EnemyisHit && target != nullptr && agent != nullptr) {
            agent->set_speed(RunSpeed);
            agent->set_destination(target->transform().position());
            set_motion(false, true);
        }
    } else if (agent != nullptr) {
        agent->set_is_stopped(true);
    }

    if (isMoving && FollowWaypoints) MoveToWaypoint();
    // The waypoint step comes before this return, so a patrol goes on without a player.
    if (target == nullptr) return; // no player spawned: nothing to attack
    // This is the straight-line distance, not the length of the path on the navigation mesh.
    CurrentDistance = engine::distance(transform().position(), target->transform().position());
    if (CurrentDistance <= attackRadius) AttackPlayer();
}

void EnemyScript::MoveToWaypoint() {
    if (waypoints.empty()) return;
    set_motion(!EnemyisHit, EnemyisHit);
    engine::nav_agent* agent = navMeshAgent.get();
    if (agent == nullptr) return;
    agent->set_speed(EnemyisHit ? RunSpeed : moveSpeed);
    const auto count = static_cast<int>(waypoints.size());
    // Brings an index outside the list back to the first point before it is used.
    if (currentWaypointIndex < 0 || currentWaypointIndex >= count) currentWaypointIndex = 0;
    if (engine::transform* point = waypoints[static_cast<std::size_t>(currentWaypointIndex)].get())
        agent->set_destination(point->position());
    // The modulo closes the loop: with 3 points, index 2 is followed by 0. An empty waypoint
    // handle sets no new destination, so the distance is that of the agent's earlier path.
    if (agent->remaining_distance() <= waypointThreshold) currentWaypointIndex = (currentWaypointIndex + 1) % count;
}

void EnemyScript::AttackPlayer() {
    engine::scene_object* target = player.get();
    if (target == nullptr) return;
    const engine::vec3 at = target->transform().position();
    enemy_parts::turn_toward(transform(), at, rotationSpeed);
    engine::nav_agent* agent = navMeshAgent.get();
    // With attackRadius 10 and AttackThreshold 3, a player at distance 5 is chased and one at 2 is
    // attacked. With the defaults 2 and 3, each call from on_frame attacks.
    if (CurrentDistance < AttackThreshold) {
        if (CurrentCoolDown <= 0) {
            // The layer gets its weight before the trigger so that the attack can show;
            // OnEndAttack or Die takes it back to 0.
            if (UseAttackLayer) set_attack_layer(1);
            if (engine::animator* anim = animator.get()) anim->set_trigger("Attack");
            CurrentCoolDown = attackCooldown;
        }
        // Standing still is set on every attack step, even while the cooldown blocks a new
        // trigger.
        isMoving = false;
        set_motion(false, false);
        if (agent != nullptr) agent->set_speed(moveSpeed);
    } else {
        if (agent != nullptr) agent->set_speed(RunSpeed);
        isMoving = true;
        set_motion(false, true);
    }
    if (agent != nullptr) agent->set_destination(at);
}

// Uses the enemy's position when the clip's event arrives, not the one it had when the attack was
// triggered.
void EnemyScript::OnAttack() { enemy_parts::strike(transform().position(), OnAttackArea, AttackValue); }

void EnemyScript::OnEndAttack() {
    if (UseAttackLayer) set_attack_layer(0);
}

void EnemyScript::StartMoving() {
    FollowWaypoints = true;
    isMoving = true;
    currentWaypointIndex = 0;
}

void EnemyScript::TakeDamage(int damage) {
    // Health may go below 0: with 100 points, two hits of 60 leave 40 and then -20, and the second
    // one kills.
    currentHealth -= enemy_parts::damage_taken(damage);
    if (engine::animator* anim = animator.get()) anim->set_trigger("Hit");
    if (currentHealth <= 0 && !ISDead) {
        // Set before Die and the kill report, so a further hit cannot enter this block again.
        ISDead = true;
        Die();
        if (engine::scene_object* bar = HealthObject.get()) bar->set_active(false);
        if (UiManager* ui = UiManager::instance.get())
            ui->OnEnemyKill();
        else
            engine::log::warning("EnemyScript: no UI manager to report the death of " + object().name());
        return;
    }
    EnemyisHit = true;
    // Without this the waypoint step would keep replacing the chase destination each frame.
    FollowWaypoints = false;
    engine::scene_object* target = player.get();
    if (target == nullptr) {
        // Nobody to chase: the patrol ends where the animal stands, instead of going on at its charging speed.
        set_motion(false, false);
        if (engine::nav_agent* agent = navMeshAgent.get()) agent->reset_path();
        return;
    }
    const engine::vec3 at = target->transform().position();
    enemy_parts::turn_toward(transform(), at, rotationSpeed);
    if (engine::animator* anim = animator.get()) anim->set_bool("Moving", true);
    if (engine::nav_agent* agent = navMeshAgent.get()) agent->set_destination(at);
}

void EnemyScript::Die() {
    // Death can cut an attack short before its end event, so the attack layer is cleared here as
    // well.
    if (UseAttackLayer) set_attack_layer(0);
    if (engine::animator* anim = animator.get())
        anim->cross_fade_in_fixed_time("Death", enemy_parts::cross_fade_seconds);
    isMoving = false;
    if (engine::nav_agent* agent = navMeshAgent.get()) agent->set_is_stopped(true);
    set_enabled(false);
    // The delay leaves the death animation time to show before the object disappears.
    invoke("DeactiveGameObject", deactivate_after);
    if (!DeathName.empty())
        if (services::sound_player* sounds = services::sound_player::instance()) sounds->play_effect(DeathName);
}

void EnemyScript::DeactiveGameObject() { object().set_active(false); }

void EnemyScript::set_attack_layer(float weight) {
    engine::animator* anim = animator.get();
    // Layer 1 exists only when the animator has at least two layers; with fewer the call does
    // nothing.
    if (anim != nullptr && anim->layer_count() > 1) anim->set_layer_weight(1, weight);
}

void EnemyScript::set_motion(bool moving, bool running) {
    if (engine::animator* anim = animator.get()) {
        anim->set_bool("Moving", moving);
        anim->set_bool("Run", running);
    }
}

const engine::call_table* EnemyScript::calls() const {
    // The table is built once and shared by all enemies. The name "DeactiveGameObject" must stay
    // the same as the string Die passes to invoke.
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("TakeDamage", &EnemyScript::TakeDamage),
                                           engine::bind_call("OnAttack", &EnemyScript::OnAttack),
                                           engine::bind_call("OnEndAttack", &EnemyScript::OnEndAttack),
                                           engine::bind_call("StartMoving", &EnemyScript::StartMoving),
                                           engine::bind_call("ResetSpineRotation", &EnemyScript::ResetSpineRotation),
                                           engine::bind_call("DeactiveGameObject", &EnemyScript::DeactiveGameObject)}};
    return &table;
}
