/*
 * Hands a humanoid's bones from the animator to physics and back, steered by one state value.
 * on_create gathers the bones, bodies and hips that the later steps work on. StartRagdoll runs a
 * routine that ends with the bodies free; StartAnimator moves the root under the lying body,
 * records the pose and makes the bodies kinematic. From then on on_after_frame fades from that
 * recorded pose to the animator's, one step a frame. Handles are checked before use, so a missing
 * animator, collider or hips skips its own part.
 */
#include "framework/characters/ragdoll/dynamic_ragdoll.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigid_body.h"
#include "framework/characters/health/object_health.h"
#include "framework/characters/ragdoll/ragdoll_report.h"
#include "framework/core/utility/tarvik_extension.h"

namespace TarvikFPSRuntime {
namespace {

// The transform and its active descendants, depth first.
void collect_bones(engine::transform& t, std::vector<DynamicRagdoll::BoneTransform>& out) {
    // The root goes in without an active check, while an inactive child is left out with its whole
    // subtree, so the blend's bone loop does not touch it.
    out.emplace_back(t);
    for (engine::transform* c : t.children())
        if (c->object().active_self()) collect_bones(*c, out);
}

} // namespace

DynamicRagdoll::DynamicRagdoll(const DynamicRagdoll& other)
    : component_of(other), animToRagdollBlendTime(other.animToRagdollBlendTime),
      ragdollToAnimBlendTime(other.ragdollToAnimBlendTime), getUpFromBelly(other.getUpFromBelly),
      getUpFromBack(other.getUpFromBack), blendAnimation(other.blendAnimation), autoGetUp(other.autoGetUp),
      autoGetUpDelay(other.autoGetUpDelay) {}

// The Copy methods are virtual so that a derived ragdoll can name another animator, root or
// collider; they run first because the bone, body and hips lookups start from their results.
void DynamicRagdoll::on_create() {
    engine::animator* a = nullptr;
    CopyAnimator(a);
    animator = a;
    engine::transform* root = nullptr;
    CopyRagdollTransform(root);
    ragdollTransfrom = root;
    engine::collider* c = nullptr;
    CopyRootCollider(c);
    collider = c;

    bonesTransform.clear();
    rigidbodies.clear();
    if (root != nullptr) {
        collect_bones(*root, bonesTransform);
        for (engine::rigid_body* body : root->object().get_components_in_children<engine::rigid_body>())
            rigidbodies.emplace_back(body);
    }
    // Without an animator or a hips bone the hips handles are not set: the automatic get-up then
    // has no speed to test and does not start.
    if (a != nullptr)
        if (engine::transform* hips = a->bone_transform(engine::human_bone::hips)) {
            hipsTransform = hips;
            hipsRigidbody = hips->object().get_component<engine::rigid_body>();
        }
    blendingToRagdollCoroutineObject.Make(*this);
    autoGetUpDelayCoroutineObject.Make(*this);
    // Needs the rigidbodies list filled above; the body starts out following the animation.
    BonesKinematic(true);
    // The flag is read at each check, so changing autoGetUp later takes effect without registering
    // again.
    AddCanAutoGetUp([this] { return autoGetUp; });
    InitializeHealthExtension(object().get_component<ObjectHealth>());
}

void DynamicRagdoll::CopyAnimator(engine::animator*& out) { out = object().get_component<engine::animator>(); }

void DynamicRagdoll::CopyRagdollTransform(engine::transform*& out) { out = &transform(); }

void DynamicRagdoll::CopyRootCollider(engine::collider*& out) { out = object().get_component<engine::collider>(); }

void DynamicRagdoll::InitializeHealthExtension(ObjectHealth* objectHealth) {
    if (objectHealth == nullptr) return;
    objectHealth->AddOnWakeUpCallback([this] { StartAnimatorForce(); });
    objectHealth->AddOnDeadCallback([this] { StartRagdoll(); });
    // The condition keeps a handle rather than the raw pointer: once it yields null the condition
    // fails and the body does not get up on its own.
    const engine::handle<ObjectHealth> health(objectHealth);
    AddCanAutoGetUp([health] {
        const ObjectHealth* h = health.get();
        return h != nullptr && h->IsAlive();
    });
}

// Tokens count up from 1 and are not reused after a removal, so an old token cannot remove a newer
// condition.
int DynamicRagdoll::AddCanAutoGetUp(Condition condition) {
    CanAutoGetUp.push_back({nextConditionToken, std::move(condition)});
    return nextConditionToken++;
}

void DynamicRagdoll::RemoveCanAutoGetUp(int token) {
    std::erase_if(CanAutoGetUp, [token](const ConditionEntry& e) { return e.token == token; });
}

// An entry with an empty function counts as holding, and so does an empty list.
bool DynamicRagdoll::AutoGetUpAllowed() const {
    return std::all_of(CanAutoGetUp.begin(), CanAutoGetUp.end(),
                       [](const ConditionEntry& e) { return !e.condition || e.condition(); });
}

void DynamicRagdoll::on_after_frame() {
    if (state == State::BlendingToAnimation) {
        BlendToAnimation();
        return;
    }
    const engine::rigid_body* hips = hipsRigidbody.get();
    if (state == State::Radolled && hips != nullptr && hips->speed() <= StableHipsSpeed && AutoGetUpAllowed() &&
        autoGetUpDelayCoroutineObject.Made())
        autoGetUpDelayCoroutineObject->Start([this](float delay) { return AutoGetUpDelay(delay); }, autoGetUpDelay);
}

void DynamicRagdoll::on_deactivate() {
    blendingToRagdollCoroutineObject.Stop();
    autoGetUpDelayCoroutineObject.Stop();
    // StartRagdoll accepts only Animated, so leaving BlendingToRagdoll here with its routine
    // stopped would block each later fall.
    if (state == State::BlendingToRagdoll) state = State::Animated;
}

engine::routine DynamicRagdoll::AutoGetUpDelay(float delay) {
    co_await engine::wait_seconds{delay};
    // Asked again because things may have changed during the wait: a forced get-up has left
    // Radolled, or the health has died and its condition now fails.
    if (state == State::Radolled && AutoGetUpAllowed()) StartAnimator();
}

void DynamicRagdoll::StartRagdoll() {
    if (state == State::BlendingToAnimation) {
        ragdollPending = true;
        return;
    }
    // With no blend animation the state stays Animated until the routine hands over, so a running
    // routine is tested for as well as the state.
    if (state != State::Animated || blendingToRagdollCoroutineObject.IsProcessing() ||
        !blendingToRagdollCoroutineObject.Made())
        return;
    blendingToRagdollCoroutineObject->Start([this] { return BlendingToRagdoll(); });
}

// Without a named blend animation nothing is waited for and the body goes limp in the same step.
engine::routine DynamicRagdoll::BlendingToRagdoll() {
    if (!blendAnimation.GetName().empty()) {
        state = State::BlendingToRagdoll;
        if (engine::animator* a = animator.get()) TarvikExtension::CrossFadeInFixedTime(*a, blendAnimation);
        co_await engine::wait_seconds{animToRagdollBlendTime};
    }
    if (RagdollReport::Observed()) RagdollReport::Line("limp " + object().name());
    OnStartRagdollCallback.raise();
    // The animator must stop writing the bones before physics moves them, and the root collider
    // goes with it so that it does not stand in the falling body's way.
    DependentComponents(false);
    const engine::animator* a = animator.get();
    const engine::vec3 v = a != nullptr ? a->velocity() : engine::vec3{};
    // The bodies are freed before they get a velocity, since a kinematic body does not move by it.
    // All of them take the animator's velocity, so the fall carries on the former motion.
    BonesKinematic(false);
    for (const auto& handle : rigidbodies)
        if (engine::rigid_body* body = handle.get()) body->set_velocity(v);
    // Set before the callbacks: OnBlendCompleteCallback is raised at the end of both blends, and a
    // listener tells them apart by the state.
    state = State::Radolled;
    OnBlendCompleteCallback.raise();
}

void DynamicRagdoll::DependentComponents(bool enabled) {
    if (engine::animator* a = animator.get()) a->set_enabled(enabled);
    if (engine::collider* c = collider.get()) c->set_enabled(enabled);
}

// Bodies on inactive objects are passed over and keep the setting they had.
void DynamicRagdoll::BonesKinematic(bool enabled) {
    for (const auto& handle : rigidbodies)
        if (engine::rigid_body* body = handle.get(); body != nullptr && body->object().active_in_hierarchy())
            body->set_kinematic(enabled);
}

DynamicRagdoll::LieSide DynamicRagdoll::GetLieSide() const {
    const engine::transform* hips = hipsTransform.get();
    if (hips == nullptr) return LieSide::Back;
    return engine::vec3::dot(hips->up(), engine::vec3::up()) >= 0 ? LieSide::Back : LieSide::Front;
}

// Gives the level heading the body will stand up in: towards the feet when on its back, towards
// the head when on its front. With the hips at (0, 0.2, 0) and the head at (0, 0.2, -0.6), d is
// (0, 0, 1) for Back and (0, 0, -1) for Front.
engine::vec3 DynamicRagdoll::CalculateBodyDirection() {
    const engine::animator* a = animator.get();
    const engine::transform* hips = hipsTransform.get();
    const engine::transform* head = a != nullptr ? a->bone_transform(engine::human_bone::head) : nullptr;
    if (hips == nullptr || head == nullptr) return transform().forward();
    engine::vec3 d = hips->position() - head->position();
    d.y = 0;
    d = d.normalized();
    return GetLieSide() == LieSide::Back ? d : d * -1.0f;
}

float DynamicRagdoll::FloorDistance(float fallback) const {
    const engine::transform* hips = hipsTransform.get();
    const engine::transform* root = ragdollTransfrom.get();
    if (hips == nullptr || root == nullptr) return fallback;
    engine::physics_world* physics = engine::physics_world::current();
    if (physics == nullptr) return fallback;
    physics->ray_cast_all(hips->position(), {0, -1, 0}, floorHits, engine::physics::unlimited,
                          {.layer_mask = engine::all_layers, .triggers = engine::trigger_interaction::ignore});
    // Minus infinity loses to any real hit, and if it is still there after the loop no floor was
    // found.
    float highest = -std::numeric_limits<float>::infinity();
    for (const engine::ray_hit& hit : floorHits)
        if (hit.transform != nullptr && !hit.transform->is_child_of(*root) && hit.point.y > highest)
            highest = hit.point.y;
    floorHits.clear(); // the hits' pointers hold for this call only; the storage is kept
    if (!std::isfinite(highest)) return fallback;
    // Signed: a floor at 2.0 under a root at 1.5 gives 0.5, and a floor below the root gives a
    // negative value.
    return highest - root->position().y;
}

void DynamicRagdoll::StartAnimator() {
    // A get-up drops a fall that was asked for earlier.
    ragdollPending = false;
    ragdollTime = engine::time().time;
    if (RagdollReport::Observed()) RagdollReport::Line("getting up " + object().name());
    OnStartAnimatorCallback.raise();
    DependentComponents(true);
    state = State::BlendingToAnimation;
    storedHipsPositionPrivAnim = {};
    storedHipsPositionPrivBlend = {};
    engine::transform* hips = hipsTransform.get();
    engine::transform* root = ragdollTransfrom.get();
    if (hips != nullptr) storedHipsPosition = hips->position();
    if (hips != nullptr && root != nullptr) {
        // The offset, floor and direction are all measured before anything moves. Root at (0, 0,
        // 0), hips at (2, 0.3, 1) and floor at 0.1 give s = (2, 0.1, 1).
        engine::vec3 s = hips->position() - root->position();
        s.y = FloorDistance(s.y);
        const engine::vec3 d = CalculateBodyDirection();
        const engine::vec3 formerForward = root->forward();
        // The hips step back by s first, and the root then carries them forward again as its
        // descendant: in the example (0, 0.2, 0), then (2, 0.3, 1). Only the root has moved in the
        // world.
        hips->set_position(hips->position() - s);
        root->set_position(root->position() + s);
        root->set_rotation(engine::quat::from_to_rotation(formerForward, d) * root->rotation());
        // Undoes the root's turn for the hips, so the body keeps lying as it did while the root
        // faces the new heading.
        hips->set_rotation(engine::quat::from_to_rotation(d, formerForward) * hips->rotation());
    }
    // Taken after the root has moved, as local values depend on it. One pair shows later whether
    // the animator has written the bone; the stored pair is the pose to fade from.
    for (BoneTransform& bone : bonesTransform)
        if (const engine::transform* t = bone.GetTransform()) {
            bone.SetPosition(t->local_position());
            bone.SetStoredPosition(t->local_position());
            bone.SetRotation(t->local_rotation());
            bone.SetStoredRotation(t->local_rotation());
        }
    if (engine::animator* a = animator.get())
        TarvikExtension::CrossFadeInFixedTime(*a, GetLieSide() == LieSide::Back ? getUpFromBack : getUpFromBelly);
    BonesKinematic(true);
}

void DynamicRagdoll::StartAnimatorForce() {
    StartAnimator();
    // Must follow StartAnimator, which sets the time to now. With a start of 0, a blend time of
    // 0.25 and a game time of 12, the blend is long over and its first step finishes it.
    ragdollTime = 0;
    if (engine::animator* a = animator.get()) a->play_in_fixed_time(std::string_view{}, 0, 0);
}

void DynamicRagdoll::BlendToAnimation() {
    // A blend time of 0 or less is over at once (the inverse interpolation of equal ends would hold it at 0).
    const float t = ragdollToAnimBlendTime > 0
                        ? engine::mathf::inverse_lerp(static_cast<float>(ragdollTime),
                                                      static_cast<float>(ragdollTime + ragdollToAnimBlendTime),
                                                      static_cast<float>(engine::time().time))
                        : 1.0f;
    // The weight of the lying pose: 0.1 s into a blend of 0.25 s, t is 0.4 and w is 0.6.
    const float w = 1 - t;
    if (engine::transform* hips = hipsTransform.get()) {
        // Hips still where the last step put them have no new animated position, so the former one
        // stays the target; otherwise the blend would feed on its own output.
        if (!(hips->position() == storedHipsPositionPrivBlend)) storedHipsPositionPrivAnim = hips->position();
        // With a stored height of 0.2, an animated height of 1.0 and w at 0.6, the hips come to
        // 0.52.
        const engine::vec3 p =
            storedHipsPositionPrivAnim + (storedHipsPosition - storedHipsPositionPrivAnim) * engine::mathf::clamp01(w);
        hips->set_position(p);
        storedHipsPositionPrivBlend = p;
    }
    for (const BoneTransform& bone : bonesTransform) {
        engine::transform* b = bone.GetTransform();
        if (b == nullptr) continue;
        // A bone still at its recorded value needs no fade; one that differs is pulled back
        // towards the stored pose by w.
        if (!(b->local_position() == bone.GetPosition()))
            b->set_local_position(engine::vec3::lerp(b->local_position(), bone.GetStoredPosition(), w));
        if (!(b->local_rotation() == bone.GetRotation()))
            b->set_local_rotation(engine::quat::slerp(b->local_rotation(), bone.GetStoredRotation(), w));
    }
    if (std::fabs(w) < std::numeric_limits<float>::min()) {
        // Comes before the callbacks and the kept fall, because StartRagdoll starts its routine
        // only from Animated.
        state = State::Animated;
        if (RagdollReport::Observed()) RagdollReport::Line("up " + object().name());
        OnBlendCompleteCallback.raise();
        if (ragdollPending) {
            ragdollPending = false;
            StartRagdoll();
        }
    }
}

} // namespace TarvikFPSRuntime
