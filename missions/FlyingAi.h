#pragma once
// A flying enemy of the hunting game, moved by its rigid body: flies its loop of flight points (none: it stands
// on the ground until its first attack step, then takes off), dives at the point 5 units above the player once
// hit or approached, strikes from its animated child's attack events (through FlyingAiEvents), and falls under
// gravity when it dies. It adds itself to the kill target at its first frame.
//
// The kill is reported once, when the falling body first lands on a solid collider of any layer, or when it has
// fallen for fall_report_seconds without landing (a body over water or off the ground must not leave the level
// unwinnable). Damage takes the amount's magnitude. With no level controller or no player it keeps to its flight
// points and never attacks.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec3.h"

namespace engine {
class animator;
class collider;
class rigid_body;
class transform;
class ui_image;
} // namespace engine

class FlyingAi : public engine::component_of<FlyingAi> {
public:
    enum class AIState { Ground = 0, Flying = 1 };
    static constexpr float fall_report_seconds = 5; // a dead body that has not landed by then is reported
    static constexpr float dive_height = 5;         // units above the player the dive aims at
    static constexpr float waypoint_reach = 0.5f;   // distance that takes the next flight point

    AIState currentState = AIState::Ground;
    std::vector<engine::handle<engine::transform>> flyingWaypoints; // empty: starts on the ground
    float AttackThreshold = 3;
    float attackRadius = 2;
    float FallHeight = 3; // editor aid only
    int AttackValue = 1;
    float OnAttackArea = 3;
    float attackCooldown = 2;
    bool UseAttackLayer = false;
    int currentFlyingWaypoint = 0;
    engine::handle<engine::animator> animator;
    engine::handle<engine::rigid_body> rb;
    float flyingSpeed = 5;        // units per second between flight points
    float flyingSpeedWhenHit = 5; // units per second toward the player
    float flyingRotationSpeed = 5;
    bool CanMove = false;
    int maxHealth = 100;
    int currentHealth = 0;
    engine::handle<engine::scene_object> HealthObject;
    engine::handle<engine::ui_image> Healthbar;
    std::vector<engine::handle<engine::collider>> allcoliiders;
    engine::handle<engine::collider> GroundCollider;
    float CurrentDistance = 0;
    float CurrentCoolDown = 0;
    bool FollowWaypoints = true;
    std::string DeathName;
    bool isDamaged = false;
    engine::handle<engine::scene_object> player;
    bool ISDead = false;
    bool PlayAnimationOnce = false;
    bool NoMovements = false;
    engine::handle<engine::collider> BaseCollider;
    bool OnlyOnceSetTrigger = false;

    void on_first_frame() override;
    void on_frame() override;
    void on_collision_enter(const engine::collision& contact) override;

    void TakeDamage(int damage);
    void OnAttack();
    void OnEndAttack();
    void SetGroundIdle();
    void SetToggleColliders(bool Value);
    void DeactiveGameObject();
    // Called fall_report_seconds after death: reports a body that never landed.
    void FallReport();

    const engine::call_table* calls() const override;

private:
    void StartFlying();
    void FlyToWaypoint();
    void MoveToNextFlyingWaypoint();
    void AttackPlayer();
    void Die();
    void Landed();
    void fly_toward(engine::vec3 offset, float speed);
    void attack_colliders();
    void set_attack_layer(float weight);
    void set_flight(bool flying, bool fast, bool ground_idle);
};
