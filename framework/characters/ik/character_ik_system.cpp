/*
 * Splits the work between two callbacks that share state. The IK pass casts for the feet and
 * records each foot's goal height and whether it hit, then aims the head and moves the hands; the
 * frame update turns those records into a capsule height, so the capsule works from the last IK
 * pass. Both stop while ikIsActive is off or there is no animator.
 */
#include "framework/characters/ik/character_ik_system.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/ray_hit.h"

namespace TarvikFPSRuntime {

void CharacterIKSystem::on_first_frame() {
    // Taken before HandleColliderOffset first changes the capsule, since every later height is
    // worked out from this one.
    if (const engine::capsule_collider* capsule = GetCapsuleCollider()) storedColliderHeight = capsule->height();
}

void CharacterIKSystem::on_frame() {
    if (ikIsActive && GetAnimator() != nullptr && GetCapsuleCollider() != nullptr) HandleColliderOffset();
}

void CharacterIKSystem::on_ik(int /*layer*/) {
    if (!ikIsActive || GetAnimator() == nullptr) return;
    FootIKProcessing();
    UpperBodyIKProcessing();
    HandsIKProcessing();
}

void CharacterIKSystem::HandleColliderOffset() {
    engine::capsule_collider* capsule = GetCapsuleCollider();
    if (capsule == nullptr) return;
    // A foot that found no ground has no height to compare: the capsule keeps its full height then.
    const bool still = GetHorizontalVelocity() < StillSpeed;
    // Starting from the stored height, not the current one, keeps the lowering from adding up over
    // frames. With foot goals at 0.30 and 0.10 and the default amplifier, a 1.8 m capsule becomes
    // 1.8 - 0.2 * 1.75 = 1.45 m.
    capsule->set_height(still && leftFootHit && rightFootHit ? storedColliderHeight - GetFootDelta() * deltaAmplifier
                                                             : storedColliderHeight);
}

float CharacterIKSystem::GetHorizontalVelocity() {
    const engine::vec3 v = GetVelocity();
    return engine::vec3{v.x, 0, v.z}.length();
}

float CharacterIKSystem::GetLegDistance() { return 1.0f / (GetHorizontalVelocity() + 0.8f); }

engine::vec3 CharacterIKSystem::GetFootOrigin(engine::vec3 footPosition, float legDistance) {
    // At rest the cast starts 1.25 + 0.25 = 1.5 m above the bone and ends 0.625 m below it, so
    // ground higher than the foot, such as a step, is found too.
    return footPosition + engine::vec3::up() * (legDistance + 0.25f);
}

engine::vec3 CharacterIKSystem::GetFootTarget(engine::vec3 footPosition, float legDistance) {
    return footPosition - engine::vec3::up() * (legDistance * 0.5f);
}

float CharacterIKSystem::GetFootDelta() const { return std::fabs(leftFootY - rightFootY); }

engine::quat CharacterIKSystem::GetFootRotation(const engine::transform& foot, engine::vec3 normal) const {
    // Flattening the forward direction onto the ground plane makes it perpendicular to the normal,
    // so look_rotation can honour both. Pitch and roll then come from the slope, yaw from the foot
    // bone.
    const engine::vec3 along = engine::vec3::project_on_plane(transform().forward(), normal);
    const engine::vec3 r = engine::quat::look_rotation(along, normal).euler_angles();
    return engine::quat::euler(r.x, foot.euler_angles().y, r.z);
}

bool CharacterIKSystem::PlaceFoot(engine::animator& animator, const engine::transform& foot, engine::ik_goal goal,
                                  float legDistance, float& footY) {
    const engine::vec3 at = foot.position();
    engine::ray_hit hit;
    // A miss leaves footY at its older height, which is why callers must keep the returned flag
    // beside it.
    if (!engine::physics::line_cast(GetFootOrigin(at, legDistance), GetFootTarget(at, legDistance), hit,
                                    {groundLayer, engine::trigger_interaction::ignore}))
        return false;
    const engine::vec3 goalAt = GetFootPosition(hit.point);
    animator.set_ik_position_weight(goal, 1);
    animator.set_ik_position(goal, goalAt);
    // Includes footOffset, which cancels out in GetFootDelta because both feet are raised by the
    // same amount.
    footY = goalAt.y;
    if (processFootRotation) {
        animator.set_ik_rotation_weight(goal, 1);
        animator.set_ik_rotation(goal, GetFootRotation(foot, hit.normal));
    }
    return true;
}

void CharacterIKSystem::FootIKProcessing() {
    engine::animator* animator = GetAnimator();
    if (animator == nullptr) return;
    const float legDistance = GetLegDistance();
    const engine::transform* left = leftFoot.get();
    const engine::transform* right = rightFoot.get();
    // A missing bone counts as a miss, which also holds the capsule at full height.
    leftFootHit = left != nullptr && PlaceFoot(*animator, *left, engine::ik_goal::left_foot, legDistance, leftFootY);
    rightFootHit =
        right != nullptr && PlaceFoot(*animator, *right, engine::ik_goal::right_foot, legDistance, rightFootY);
}

void CharacterIKSystem::UpperBodyIKProcessing() {
    engine::animator* animator = GetAnimator();
    const engine::transform* target = lookTarget.get();
    if (animator == nullptr || target == nullptr) return;
    animator->set_look_at_position(target->position());
    animator->set_look_at_weight(weight, bodyWeight, headWeight, eyesWeight, clampWeight);
}

void CharacterIKSystem::HandsIKProcessing() {
    engine::animator* animator = GetAnimator();
    if (animator == nullptr) return;
    const engine::transform* left = leftHandTarget.get();
    const engine::transform* right = rightHandTarget.get();
    const float target = left != nullptr && right != nullptr ? 1.0f : 0.0f;
    // Eases from the current weight, so a target set or cleared halfway causes no jump. At 0.02 s
    // a frame the default smoothing gives a step argument of 7 * 0.02 = 0.14.
    handWeight = engine::mathf::smooth_step(handWeight, target, handIKSmooth * engine::time().delta);
    const auto follow = [&](engine::ik_goal goal, const engine::transform* t) {
        // With just one target set, that hand still follows it while the shared weight falls
        // toward 0.
        if (t == nullptr) return;
        animator->set_ik_position_weight(goal, handWeight);
        animator->set_ik_rotation_weight(goal, handWeight);
        animator->set_ik_position(goal, t->position());
        animator->set_ik_rotation(goal, t->rotation());
    };
    follow(engine::ik_goal::left_hand, left);
    follow(engine::ik_goal::right_hand, right);
}

} // namespace TarvikFPSRuntime
