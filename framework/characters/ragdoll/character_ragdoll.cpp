/*
 * Gathers the character's bones at the first frame and switches them between animator and physics.
 * One list holds the rigid bodies with their joints, which RagdollIn releases and GetUp makes
 * kinematic again; the other holds the active transforms, whose fallen pose GetUp records and
 * on_after_frame blends away. ragdollState links the steps: on_after_frame works only in
 * BlendToAnim, AddExtraMove and IsStablePosition only in Ragdolled. The stand-time routine runs
 * apart from the blend and gives back the components that RagdollIn switched off.
 */
#include "framework/characters/ragdoll/character_ragdoll.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigid_body.h"
#include "framework/characters/ragdoll/ragdoll_report.h"

namespace TarvikFPSRuntime {
namespace {

// Drops the height, so that directions between bones are compared in the ground plane only.
engine::vec3 flat(engine::vec3 v) { return {v.x, 0, v.z}; }

// Only the angle is blended; the limit's other settings stay the joint's own. With an own limit of
// 20 and an open one of 177, t = 0.5 gives 98.5.
engine::joint_limit eased(const engine::joint_limit& own, float open, float t) {
    engine::joint_limit l = own;
    l.limit = engine::mathf::lerp(open, own.limit, t);
    return l;
}

// The bone's collider: its body's own, else the one on its "<bone>_ColliderRotator" child.
engine::collider* bone_collider(const engine::rigid_body& body) {
    const engine::scene_object& bone = body.object();
    if (auto* c = bone.get_component<engine::collider>()) return c;
    if (const engine::scene_object* rotator = bone.find_child(bone.name() + "_ColliderRotator"))
        return rotator->get_component<engine::collider>();
    return nullptr;
}

// The transform and those of its active descendants, depth first.
void collect_transforms(engine::transform& t, std::vector<CharacterRagdoll::TransformComponent>& out) {
    // A parent enters the list before its children, so the blend places it first. An inactive
    // child is left out with everything below it, and one activated later is not blended.
    out.emplace_back(t);
    for (engine::transform* c : t.children())
        if (c->object().active_self()) collect_transforms(*c, out);
}

} // namespace

// A body without a joint keeps a null joint handle, which ActivateRagdollParts checks before it
// eases anything.
CharacterRagdoll::RigidbodyComponent::RigidbodyComponent(engine::rigid_body& body)
    : rigidBody(body), joint(body.object().get_component<engine::character_joint>()) {
    const engine::character_joint* j = joint.get();
    if (j == nullptr) return;
    // A joint that configures its anchor itself has not taken it yet while its bodies are animated: the default is
    // the point it would take now, in the rest pose.
    const engine::rigid_body* connected = j->connected_body();
    connectedAnchorDefault = j->auto_configure_connected_anchor() && connected != nullptr
                                 ? connected->transform().inverse_transform_point(j->world_anchor())
                                 : j->connected_anchor();
}

// Copies the designer data only. The handles, bone lists, timer and callback lists start empty,
// because they refer to the source's own objects; on_create and on_first_frame fill them for the
// copy.
CharacterRagdoll::CharacterRagdoll(const CharacterRagdoll& other)
    : component_of<CharacterRagdoll>(other), getUpFromBellyState(other.getUpFromBellyState),
      getUpFromBackState(other.getUpFromBackState), bellyStandTime(other.bellyStandTime),
      backStandTime(other.backStandTime), onRagdollEvent(other.onRagdollEvent), onGetUpEvent(other.onGetUpEvent),
      onReadyToGoEvent(other.onReadyToGoEvent) {}

void CharacterRagdoll::on_create() {
    OnRagdollCallback.add([this] { onRagdollEvent.invoke(); });
    OnGetUpCallback.add([this] { onGetUpEvent.invoke(); });
    OnReadyToGoCallback.add([this] { onReadyToGoEvent.invoke(); });
}

// Must run while the body is still in its rest pose, since the joints' default anchors are
// measured here. The lists are filled before the last call, which walks them to put the bones at
// rest.
void CharacterRagdoll::on_first_frame() {
    if (engine::animator* body = GetBodyAnimator())
        if (engine::transform* hips = body->bone_transform(engine::human_bone::hips)) {
            hipsTransform = hips;
            hipsRigidbody = hips->object().get_component<engine::rigid_body>();
        }
    getUpTimeCompleteCoroutine.emplace(*this);
    rigidbodyComponents.clear();
    // The character's own root body is skipped, so switching the ragdoll never changes its
    // kinematic flag or collider.
    for (engine::rigid_body* body : object().get_components_in_children<engine::rigid_body>(true))
        if (&body->object() != &object()) rigidbodyComponents.emplace_back(*body);
    transformComponents.clear();
    collect_transforms(transform(), transformComponents);
    ActivateRagdollParts(false);
}

// At rest the bones are kinematic with trigger colliders, so they follow the animation without
// pushing anything; when active they are solid and simulated.
void CharacterRagdoll::ActivateRagdollParts(bool activate) {
    for (const RigidbodyComponent& bone : rigidbodyComponents) {
        engine::rigid_body* body = bone.GetRigidBody();
        if (body == nullptr) continue;
        if (engine::collider* c = bone_collider(*body)) {
            c->set_trigger(!activate);
            // Another ragdoll over the same body (the dynamic one) switches the bones' colliders off at rest.
            if (activate) c->set_enabled(true);
        }
        if (!activate) {
            body->set_kinematic(true);
            continue;
        }
        body->set_kinematic(false);
        engine::character_joint* joint = bone.GetJoint();
        if (joint != nullptr && joint->auto_configure_connected_anchor() && joint->connected_body() != nullptr)
            start_routine(EaseJoint(*joint, bone.GetConnectedAnchorDefault()));
    }
}

// Turning auto-configuration off marks the joint as being eased: ActivateRagdollParts then starts
// no second run, which would take half-open limits for the joint's own. The handle is asked again
// after each wait because the joint may have been destroyed meanwhile.
engine::routine CharacterRagdoll::EaseJoint(engine::handle<engine::character_joint> handle,
                                            engine::vec3 anchor_default) {
    engine::character_joint* joint = handle.get();
    engine::rigid_body* connected = joint != nullptr ? joint->connected_body() : nullptr;
    if (connected == nullptr) co_return;
    const engine::joint_limit high = joint->high_twist_limit(), low = joint->low_twist_limit();
    const engine::joint_limit swing1 = joint->swing1_limit(), swing2 = joint->swing2_limit();
    const engine::transform& other = connected->transform();
    // The easing starts from the joint's present offset from the connected body, expressed in that
    // body's axes.
    const engine::vec3 start = other.inverse_transform_direction(joint->transform().position() - other.position());
    joint->set_auto_configure_connected_anchor(false);
    float t = 0;
    // Frames of 0.075 s add about 0.25 each, so t goes 0, 0.25, 0.5, 0.75 and the loop ends near
    // 1. The final values are never applied inside it, which is why they are written exactly
    // afterwards.
    while (t < 1) {
        joint = handle.get();
        if (joint == nullptr) co_return;
        joint->set_connected_anchor(engine::vec3::lerp(start, anchor_default, t));
        joint->set_high_twist_limit(eased(high, OPEN_LIMIT, t));
        // The low twist limit lies on the negative side, so it opens towards -177.
        joint->set_low_twist_limit(eased(low, -OPEN_LIMIT, t));
        joint->set_swing1_limit(eased(swing1, OPEN_LIMIT, t));
        joint->set_swing2_limit(eased(swing2, OPEN_LIMIT, t));
        co_await engine::next_frame{};
        t += engine::time().delta / JOINT_EASE_TIME;
    }
    joint = handle.get();
    if (joint == nullptr) co_return;
    joint->set_connected_anchor(anchor_default);
    // One physics step passes with the final anchor before auto-configuration returns. Its return
    // also lets the next RagdollIn ease this joint again.
    co_await engine::next_physics_step{};
    joint = handle.get();
    if (joint == nullptr) co_return;
    joint->set_auto_configure_connected_anchor(true);
    joint->set_high_twist_limit(high);
    joint->set_low_twist_limit(low);
    joint->set_swing1_limit(swing1);
    joint->set_swing2_limit(swing2);
}

void CharacterRagdoll::RagdollIn() {
    BeforeRagdollCallback.raise();
    // Read before the components are switched off, since a disabled controller may no longer
    // report its speed.
    const engine::vec3 v = GetControllerVelocity();
    SwitchComponentsEnabled(false);
    ActivateRagdollParts(true);
    // A running animator would keep writing the bones against the physics.
    if (engine::animator* body = GetBodyAnimator()) body->set_enabled(false);
    ragdollState = RagdollState::Ragdolled;
    // Comes after the bodies have stopped being kinematic, as a kinematic body does not take a set
    // velocity.
    for (const RigidbodyComponent& bone : rigidbodyComponents)
        if (engine::rigid_body* body = bone.GetRigidBody()) body->set_velocity(v);
    // A timer left from an earlier GetUp would switch the components back on while the body is
    // limp.
    if (getUpTimeCompleteCoroutine) getUpTimeCompleteCoroutine->Stop();
    if (RagdollReport::Observed()) RagdollReport::Line("limp " + object().name());
    OnRagdollCallback.raise();
}

// Gives the floor's height relative to the body's origin, negative when the floor is lower: floor
// at 1.0 and body at 1.2 give -0.2. The ray falls from the hips, ignores the character's own
// colliders and takes the highest remaining hit; with no hit the caller's fallback stands.
float CharacterRagdoll::FloorDistance(float fallback) const {
    const engine::transform* hips = hipsTransform.get();
    const engine::transform* body = const_cast<CharacterRagdoll*>(this)->GetBodyTransform();
    if (hips == nullptr || body == nullptr) return fallback;
    float highest = -std::numeric_limits<float>::infinity();
    for (const engine::ray_hit& hit : engine::physics::ray_cast_all(hips->position(), {0, -1, 0}))
        if (hit.transform != nullptr && !hit.transform->is_child_of(transform()) && hit.point.y > highest)
            highest = hit.point.y;
    if (!std::isfinite(highest)) return fallback;
    return highest - body->position().y;
}

bool CharacterRagdoll::LyingOnBack() const {
    engine::animator* body = const_cast<CharacterRagdoll*>(this)->GetBodyAnimator();
    const engine::transform* hips = hipsTransform.get();
    const engine::transform* left =
        body != nullptr ? body->bone_transform(engine::human_bone::left_upper_leg) : nullptr;
    const engine::transform* right =
        body != nullptr ? body->bone_transform(engine::human_bone::right_upper_leg) : nullptr;
    if (hips == nullptr || left == nullptr || right == nullptr) return true;
    const engine::vec3 l = flat(left->position() - hips->position());
    const engine::vec3 r = flat(right->position() - hips->position());
    // The turn brings the left leg's offset onto +x, and the side on which the right leg then
    // falls decides. With l = (1, 0, 0) nothing turns: r = (-0.6, 0, -0.8) means the back, r =
    // (-0.6, 0, 0.8) the belly. Missing bones count as the back.
    return (engine::quat::from_to_rotation(l, engine::vec3::right()) * r).z < 0;
}

// The level direction the character will face once up: towards the feet from the back, towards the
// head from the belly. With the hips at the origin and the head at z = 1, that is -z from the back
// and +z from the belly.
engine::vec3 CharacterRagdoll::RagdollDirection(bool on_back) const {
    engine::animator* body = const_cast<CharacterRagdoll*>(this)->GetBodyAnimator();
    const engine::transform* hips = hipsTransform.get();
    const engine::transform* head = body != nullptr ? body->bone_transform(engine::human_bone::head) : nullptr;
    if (hips == nullptr || head == nullptr) return {0, 0, 1};
    const engine::vec3 d = flat(hips->position() - head->position()).normalized();
    return on_back ? d : d * -1.0f;
}

void CharacterRagdoll::GetUp() {
    ragdollingEndTime = engine::time().time;
    engine::animator* anim = GetBodyAnimator();
    if (anim != nullptr) anim->set_enabled(true);
    ragdollState = RagdollState::BlendToAnim;
    // Cleared so that the first blended frame takes the animator's hips position as its target,
    // not one left from an earlier get-up.
    storedHipsPositionPrivAnim = {};
    storedHipsPositionPrivBlend = {};
    engine::transform* hips = hipsTransform.get();
    engine::transform* body = GetBodyTransform();
    if (hips != nullptr && body != nullptr) {
        storedHipsPosition = hips->position();
        engine::vec3 s = hips->position() - body->position();
        // The root goes down or up to the floor, not to the height of the hips.
        s.y = FloorDistance(s.y);
        const bool on_back = LyingOnBack();
        const engine::vec3 d = RagdollDirection(on_back);
        const engine::vec3 former_forward = body->forward();
        // The hips step back first because moving the root carries them along. With hips at x = 3
        // and body at x = 1, s.x is 2: the hips go to 1, the body to 3, and the hips are back at
        // 3.
        hips->set_position(hips->position() - s);
        body->set_position(body->position() + s);
        body->set_rotation(engine::quat::from_to_rotation(former_forward, d) * body->rotation());
        // The opposite turn keeps the fallen body's orientation in the world while the root turns
        // beneath it.
        hips->set_rotation(engine::quat::from_to_rotation(d, former_forward) * hips->rotation());
    }
    // Recorded after the root and hips have moved, since those moves change their local poses. The
    // stored pair is where the blend starts; the other pair is the last pose written, which
    // on_after_frame compares against.
    for (TransformComponent& t : transformComponents)
        if (engine::transform* tr = t.GetTransform()) {
            t.SetStoredRotation(tr->local_rotation());
            t.SetRotation(tr->local_rotation());
            t.SetStoredPosition(tr->local_position());
            t.SetPosition(tr->local_position());
        }
    float stand = bellyStandTime;
    if (LyingOnBack()) {
        if (anim != nullptr) anim->cross_fade_in_fixed_time(getUpFromBackState.GetNameHash(), 0, 0);
        stand = backStandTime;
    } else if (anim != nullptr) {
        anim->cross_fade_in_fixed_time(getUpFromBellyState.GetNameHash(), 0);
    }
    if (getUpTimeCompleteCoroutine)
        getUpTimeCompleteCoroutine->Start([this](float seconds) { return StandTime(seconds); }, stand);
    ActivateRagdollParts(false);
    if (RagdollReport::Observed()) RagdollReport::Line("getting up " + object().name());
    // Raised after the poses are recorded, so a handler can move a transform and call KeepPose
    // without being overwritten.
    OnGetUpCallback.raise();
}

// Independent of the blend: a stand time under BLEND_TIME gives the components back while the
// bones are still blending.
engine::routine CharacterRagdoll::StandTime(float seconds) {
    co_await engine::wait_seconds{seconds};
    SwitchComponentsEnabled(true);
    if (RagdollReport::Observed()) RagdollReport::Line("up " + object().name());
    OnReadyToGoCallback.raise();
}

void CharacterRagdoll::on_after_frame() {
    if (ragdollState != RagdollState::BlendToAnim) return;
    const double now = engine::time().time;
    const float t = engine::mathf::clamp01(static_cast<float>((now - ragdollingEndTime) / BLEND_TIME));
    // w is the share of the ragdoll pose: 0.125 s after GetUp, t is 0.25 and w is 0.75.
    const float w = 1 - t;
    if (engine::transform* hips = hipsTransform.get()) {
        // A position other than the one written last frame comes from the animation and becomes
        // the new target. Otherwise the old target stays, so a blended result is not blended
        // again.
        if (!(hips->position() == storedHipsPositionPrivBlend)) storedHipsPositionPrivAnim = hips->position();
        const engine::vec3 p =
            storedHipsPositionPrivAnim + (storedHipsPosition - storedHipsPositionPrivAnim) * engine::mathf::clamp01(w);
        hips->set_position(p);
        storedHipsPositionPrivBlend = p;
    }
    for (TransformComponent& c : transformComponents) {
        engine::transform* tr = c.GetTransform();
        if (tr == nullptr) continue;
        // A rotation equal to the last one written has not been animated since and is left alone,
        // so a bone the animation does not drive keeps its fallen pose. Positions below follow the
        // same rule.
        if (!(tr->local_rotation() == c.GetRotation())) {
            const engine::quat q = engine::quat::slerp(tr->local_rotation(), c.GetStoredRotation(), w);
            tr->set_local_rotation(q);
            c.SetRotation(q);
        }
        if (!(tr->local_position() == c.GetPosition())) {
            const engine::vec3 p = engine::vec3::slerp(tr->local_position(), c.GetStoredPosition(), w);
            tr->set_local_position(p);
            c.SetPosition(p);
        }
    }
    // Checked after the bones are written, so the last pass, with w at 0, leaves the pure animated
    // pose.
    if (std::fabs(w) < std::numeric_limits<float>::min()) ragdollState = RagdollState::Animated;
}

const engine::call_table* CharacterRagdoll::calls() const {
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("RagdollIn", &CharacterRagdoll::RagdollIn),
                                           engine::bind_call("GetUp", &CharacterRagdoll::GetUp)}};
    return &table;
}

// Setting both pairs makes the present pose the blend's start and its last written value. A
// transform outside the list is ignored, and a later GetUp records over it.
void CharacterRagdoll::KeepPose(const engine::transform& moved) {
    for (TransformComponent& c : transformComponents)
        if (c.GetTransform() == &moved) {
            c.SetStoredRotation(moved.local_rotation());
            c.SetRotation(moved.local_rotation());
            c.SetStoredPosition(moved.local_position());
            c.SetPosition(moved.local_position());
        }
}

// Without a hips body the answer is always false, so a caller waiting for rest would not see it.
bool CharacterRagdoll::IsStablePosition() const {
    const engine::rigid_body* hips = hipsRigidbody.get();
    return ragdollState == RagdollState::Ragdolled && hips != nullptr && hips->speed() < 0.1f;
}

// Each call adds to the bones' velocity whatever their mass, and the vertical part is dropped:
// move.x = 2 adds 2 * 5 / 100 = 0.1 to every bone.
void CharacterRagdoll::AddExtraMove(engine::vec3 move) {
    if (ragdollState != RagdollState::Ragdolled) return;
    const engine::vec3 change{move.x * AIR_SPEED / 100, 0, move.z * AIR_SPEED / 100};
    for (const RigidbodyComponent& bone : rigidbodyComponents)
        if (engine::rigid_body* body = bone.GetRigidBody())
            body->add_force(change, engine::force_mode::velocity_change);
}

} // namespace TarvikFPSRuntime
