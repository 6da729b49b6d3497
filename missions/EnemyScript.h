#pragma once
// A ground enemy of the hunting game (an animal or a person): walks its loop of waypoints on the navigation mesh,
// runs at the player once it has been hit while moving, and strikes at close range from its attack clip's events
// (OnAttack, OnEndAttack). It adds itself to the level's kill target at its first frame and reports its death to
// the UI manager once; the ray weapons damage it through TakeDamage.
//
// Frame step order: player refresh, dead stop, health bar, cooldown, busy test (the animator plays "Hit" or
// "Attack" on layer 0 or "Death" on layer 1: the agent stops and the patrol ends for good), waypoint step,
// distance and attack step. With no level controller or no player spawned yet it idles (no chase, no attack).
// Damage takes the amount's magnitude; the first hit that brings the health to 0 or below kills, later hits
// report nothing.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class animator;
class collider;
class nav_agent;
class transform;
class ui_image;
} // namespace engine

class EnemyScript : public engine::component_of<EnemyScript> {
public:
    std::vector<engine::handle<engine::transform>> waypoints; // patrol points, in a loop
    float moveSpeed = 3;                                      // units per second, patrolling and after an attack
    float RunSpeed = 6;                                       // units per second, chasing
    float rotationSpeed = 3;                                  // turn rate factor toward the player, per second
    float waypointThreshold = 0.5f;                           // remaining path distance that takes the next waypoint
    float AttackThreshold = 3;                                // distance below which it attacks
    float attackRadius = 2;                                   // distance at or below which the attack step runs
    float OnAttackArea = 3;                                   // radius of one strike's damage sphere
    int AttackValue = 1;                                      // damage of one strike
    float attackCooldown = 2;                                 // seconds between two attack triggers
    bool UseAttackLayer = false; // the attack plays on layer 1 (weight 1 while attacking, 0 afterwards)
    bool StartMove = false;      // patrol from the moment it is switched on
    int maxHealth = 100;
    int currentHealth = 0;                             // maxHealth from the first frame
    engine::handle<engine::scene_object> HealthObject; // the health bar, shown at the first frame, hidden at death
    engine::handle<engine::ui_image> Healthbar;
    float CurrentDistance = 0; // to the player, measured every frame
    float CurrentCoolDown = 0; // seconds until the next attack may be triggered
    std::string DeathName;     // sound effect at death; empty plays nothing
    bool ISDead = false;
    int currentWaypointIndex = 0;
    bool isMoving = false;
    engine::handle<engine::animator> animator;
    engine::handle<engine::nav_agent> navMeshAgent;
    engine::handle<engine::scene_object> player;
    bool FollowWaypoints = false;
    bool EnemyisHit = false;

    void on_activate() override;
    void on_first_frame() override;
    void on_frame() override;

    void TakeDamage(int damage);
    void OnAttack();
    void OnEndAttack();
    void StartMoving();
    void ResetSpineRotation() {}
    void DeactiveGameObject();

    const engine::call_table* calls() const override;

private:
    void MoveToWaypoint();
    void AttackPlayer();
    void Die();
    void set_attack_layer(float weight);
    void set_motion(bool moving, bool running);
};
