/*
 * Drives one enemy from a per-frame step plus outside calls. on_frame counts the cooldown down,
 * decides whether the body may move, then follows the flight points or hands over to AttackPlayer,
 * which dives or starts an attack through animator flags; the damage itself comes later, when
 * OnAttack is called. TakeDamage leads to Die, which disables the component, and Landed finishes
 * the death from a collision or a delayed call. ISDead, PlayAnimationOnce and OnlyOnceSetTrigger
 * are latches set up at the first frame that keep death, landing and take-off from repeating.
 */
#include "missions/FlyingAi.h"

#include "engine/anim/animator.h"
#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "missions/GameController.h"
#include "missions/enemy_parts.h"
#include "missions/hunt_player.h"
#include "services/sound_player.h"
#include "shell/UiManager.h"

namespace {
constexpr float deactivate_after = 3; // seconds from the landing to the object switching off

// An unset handle is skipped, so an enemy may leave collider fields empty.
void set_trigger(const engine::handle<engine::collider>& c, bool trigger) {
    if (engine::collider* p = c.get()) p->set_trigger(trigger);
}
} // namespace

void FlyingAi::on_first_frame() {
    OnlyOnceSetTrigger = true;
    BaseCollider = object().get_component<engine::collider>();
    // With flight points the enemy starts airborne and its ground collider is a trigger. Without
    // them that collider stays solid to stand on and the listed colliders are triggers, until
    // attack_colliders swaps the two.
    if (!flyingWaypoints.empty()) {
        set_trigger(GroundCollider, true);
    } else {
        set_trigger(GroundCollider, false);
        SetToggleColliders(true);
        SetGroundIdle();
    }
    set_trigger(BaseCollider, true);
    PlayAnimationOnce = true;
    enemy_parts::show_health(Healthbar, 1, 1);
    if (GameController* game = GameController::instance.get())
        game->TotalKills += 1;
    else
        engine::log::warning("FlyingAi: no level controller to count " + object().name());
    ISDead = false;
    // Has to precede the MoveToNextFlyingWaypoint call below, which returns at once while CanMove
    // is false.
    CanMove = true;
    player = hunt_player::object();
    currentHealth = maxHealth;
    MoveToNextFlyingWaypoint();
}

void FlyingAi::on_frame() {
    // The timer stops just below zero: a cooldown of 2 with 0.5 s frames goes 1.5, 1, 0.5, 0, -0.5
    // and stays there. AttackPlayer takes 0 or less as ready.
    if (CurrentCoolDown >= 0) CurrentCoolDown -= engine::time().delta;
    enemy_parts::show_health(Healthbar, currentHealth, maxHealth);
    const engine::animator* anim = animator.get();
    // The velocity is cleared on each held frame so leftover motion cannot carry the body.
    // AttackPlayer can still run below, but CanMove blocks its dive.
    if ((anim != nullptr && enemy_parts::busy(*anim)) || NoMovements) {
        if (engine::rigid_body* body = rb.get()) body->set_velocity({});
        CanMove = false;
    } else {
        CanMove = true;
        if (FollowWaypoints) FlyToWaypoint();
    }
    // The player is taken at the first frame; a player spawned later is picked up here.
    if (!player) player = hunt_player::object();
    engine::scene_object* target = player.get();
    if (target == nullptr) return;
    CurrentDistance = engine::distance(transform().position(), target->transform().position());
    // isDamaged is not cleared in this class, so an enemy that was hit pursues from any distance,
    // while an unhurt one needs the player within attackRadius.
    if (CurrentDistance <= attackRadius || isDamaged) {
        FollowWaypoints = false;
        AttackPlayer();
    }
}

void FlyingAi::FlyToWaypoint() {
    if (flyingWaypoints.empty()) return;
    StartFlying();
    MoveToNextFlyingWaypoint();
}

// Runs on each frame of the route as well as at take-off, so it holds only settings that can be
// repeated.
void FlyingAi::StartFlying() {
    currentState = AIState::Flying;
    if (engine::rigid_body* body = rb.get()) body->set_use_gravity(false);
    set_flight(true, false, false);
}

void FlyingAi::SetGroundIdle() {
    currentState = AIState::Ground;
    if (engine::rigid_body* body = rb.get()) body->set_use_gravity(true);
    if (engine::animator* anim = animator.get()) {
        anim->set_bool("Flying", false);
        anim->set_bool("GroundIdle", true);
        anim->set_bool("Attacking", false);
    }
}

void FlyingAi::SetToggleColliders(bool Value) {
    for (const auto& c : allcoliiders) set_trigger(c, Value);
}

void FlyingAi::MoveToNextFlyingWaypoint() {
    if (flyingWaypoints.empty() || !CanMove) return;
    const auto count = static_cast<int>(flyingWaypoints.size());
    // The index is a public field and may hold a value outside the list; the route then restarts
    // at its first point.
    if (currentFlyingWaypoint < 0 || currentFlyingWaypoint >= count) currentFlyingWaypoint = 0;
    engine::transform* point = flyingWaypoints[static_cast<std::size_t>(currentFlyingWaypoint)].get();
    if (point == nullptr) return;
    const engine::vec3 offset = point->position() - transform().position();
    // Reaching a point only advances the index; the body moves again on the next frame. With 4
    // points, index 3 wraps to 0.
    if (offset.length() < waypoint_reach) {
        currentFlyingWaypoint = (currentFlyingWaypoint + 1) % count;
        return;
    }
    fly_toward(offset, flyingSpeed);
}

void FlyingAi::fly_toward(engine::vec3 offset, float speed) {
    engine::rigid_body* body = rb.get();
    if (body == nullptr) return;
    const float dt = engine::time().delta;
    const engine::vec3 here = transform().position();
    body->move_position(here + offset.normalized() * speed * dt);
    // A zero offset gives no direction to look along, so the rotation is left alone.
    if (offset.sqr_length() > 0)
        body->move_rotation(
            engine::quat::slerp(transform().rotation(), engine::quat::look_rotation(offset), flyingRotationSpeed * dt));
}

void FlyingAi::attack_colliders() {
    set_trigger(GroundCollider, true);
    SetToggleColliders(false);
}

void FlyingAi::AttackPlayer() {
    // Only an enemy without flight points needs the take-off; the others are already flying.
    if (OnlyOnceSetTrigger) {
        if (flyingWaypoints.empty()) {
            if (engine::animator* anim = animator.get()) anim->set_trigger("TakeOff");
            StartFlying();
        }
        OnlyOnceSetTrigger = false;
    }
    attack_colliders();
    engine::scene_object* target = player.get();
    if (target == nullptr) return;
    // Uses the distance on_frame measured just before this call. With a threshold of 3, a distance
    // of 2.9 attacks and 3 dives.
    if (CurrentDistance < AttackThreshold) {
        if (UseAttackLayer) set_attack_layer(1);
        if (CurrentCoolDown <= 0) {
            set_flight(false, true, false);
            if (engine::animator* anim = animator.get()) anim->set_bool("Attacking", true);
            // The cooldown starts with the attack, so the clip's own length counts toward it.
            CurrentCoolDown = attackCooldown;
        } else {
            attack_colliders();
        }
    } else if (CanMove) {
        if (engine::animator* anim = animator.get()) anim->set_bool("FlyingFast", true);
        const engine::vec3 aim = target->transform().position() + engine::vec3{0, dive_height, 0};
        fly_toward(aim - transform().position(), flyingSpeedWhenHit);
    }
}

// The blow is centred on the enemy, not the player. NoMovements then holds the body until
// OnEndAttack, so an attack clip needs both events.
void FlyingAi::OnAttack() {
    enemy_parts::strike(transform().position(), OnAttackArea, AttackValue);
    NoMovements = true;
}

void FlyingAi::OnEndAttack() {
    if (UseAttackLayer) set_attack_layer(0);
    NoMovements = false;
}

void FlyingAi::TakeDamage(int damage) {
    attack_colliders();
    currentHealth -= enemy_parts::damage_taken(damage);
    if (engine::animator* anim = animator.get()) anim->set_trigger("Hit");
    // ISDead lets Die run once. From 100 health, two hits of 60 leave 40, then -20, and the second
    // one kills.
    if (currentHealth <= 0 && !ISDead) {
        ISDead = true;
        Die();
        if (engine::rigid_body* body = rb.get()) body->set_use_gravity(true);
        if (engine::scene_object* bar = HealthObject.get()) bar->set_active(false);
        return;
    }
    isDamaged = true;
    FollowWaypoints = false;
}

void FlyingAi::Die() {
    // The body must be solid again, because a trigger produces no collision contact to land with.
    set_trigger(BaseCollider, false);
    if (UseAttackLayer) set_attack_layer(0);
    if (engine::animator* anim = animator.get())
        anim->cross_fade_in_fixed_time("Fall", enemy_parts::cross_fade_seconds);
    CanMove = false;
    // Ends the steering in on_frame, so nothing there clears the falling velocity. The landing
    // contact and the delayed FallReport must still arrive while the component is disabled.
    set_enabled(false);
    invoke("FallReport", fall_report_seconds);
    if (!DeathName.empty())
        if (services::sound_player* sounds = services::sound_player::instance()) sounds->play_effect(DeathName);
}

void FlyingAi::on_collision_enter(const engine::collision& contact) {
    if (!ISDead || !PlayAnimationOnce || contact.collider == nullptr) return;
    Landed();
}

void FlyingAi::FallReport() {
    if (ISDead && PlayAnimationOnce) Landed();
}

// Whichever of contact and timer comes first wins: the flag shuts out later contacts and the timer
// is cancelled. A body landing 1.2 s after death is switched off at about 4.2 s.
void FlyingAi::Landed() {
    PlayAnimationOnce = false;
    cancel_invoke("FallReport");
    if (engine::animator* anim = animator.get())
        anim->cross_fade_in_fixed_time("Death", enemy_parts::cross_fade_seconds);
    if (UiManager* ui = UiManager::instance.get())
        ui->OnEnemyKill();
    else
        engine::log::warning("FlyingAi: no UI manager to report the death of " + object().name());
    invoke("DeactiveGameObject", deactivate_after);
}

void FlyingAi::DeactiveGameObject() { object().set_active(false); }

void FlyingAi::set_attack_layer(float weight) {
    engine::animator* anim = animator.get();
    // Layer 1 exists only when the animator has at least two layers.
    if (anim != nullptr && anim->layer_count() > 1) anim->set_layer_weight(1, weight);
}

void FlyingAi::set_flight(bool flying, bool fast, bool ground_idle) {
    if (engine::animator* anim = animator.get()) {
        anim->set_bool("Flying", flying);
        anim->set_bool("FlyingFast", fast);
        anim->set_bool("GroundIdle", ground_idle);
    }
}

const engine::call_table* FlyingAi::calls() const {
    // FallReport and DeactiveGameObject are also invoked by these strings above, so a rename must
    // change both places.
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("TakeDamage", &FlyingAi::TakeDamage),
                                           engine::bind_call("OnAttack", &FlyingAi::OnAttack),
                                           engine::bind_call("OnEndAttack", &FlyingAi::OnEndAttack),
                                           engine::bind_call("SetGroundIdle", &FlyingAi::SetGroundIdle),
                                           engine::bind_call("SetToggleColliders", &FlyingAi::SetToggleColliders),
                                           engine::bind_call("DeactiveGameObject", &FlyingAi::DeactiveGameObject),
                                           engine::bind_call("FallReport", &FlyingAi::FallReport)}};
    return &table;
}
