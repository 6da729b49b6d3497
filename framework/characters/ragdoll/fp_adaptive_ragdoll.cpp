/*
 * Drives the player's fall and recovery through the base class's ragdoll states. Each frame it
 * either starts a ragdoll from the controller's vertical speed, tries to get up, or turns the free
 * camera; a hard collision is the second way in. Two callbacks registered at the first frame tie
 * it to the base: one stamps the fall time that the stand delay is measured from, the other puts
 * the root back on the body at get-up. The components found at creation may be missing, and each
 * use checks for that.
 */
#include "framework/characters/ragdoll/fp_adaptive_ragdoll.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "framework/characters/controller/i_controller.h"
#include "framework/characters/controller/i_controller_enabled.h"
#include "framework/characters/health/character_health.h"
#include "framework/core/fade/screen_fade.h"
#include "framework/core/utility/tarvik_extension.h"
#include "framework/core/values/layer_names.h"

namespace TarvikFPSRuntime {

// Members left out here silently take their defaults, so a new designer field must be added to
// this list to survive a copy.
FPAdaptiveRagdoll::FPAdaptiveRagdoll(const FPAdaptiveRagdoll& other)
    : component_of(other), relativeVelocityLimit(other.relativeVelocityLimit), standDelay(other.standDelay),
      fullBody(other.fullBody), firstPersonMeshes(other.firstPersonMeshes), fullBodyMeshes(other.fullBodyMeshes),
      freeCamera(other.freeCamera), screenFadeProperties(other.screenFadeProperties) {}

void FPAdaptiveRagdoll::on_create() {
    CharacterRagdoll::on_create();
    if (engine::transform* body = fullBody.get())
        animator = body->object().get_component<engine::animator>();
    else
        engine::log::warning("[FPAdaptiveRagdoll] '" + object().name() + "' has no full body; it cannot go limp.");
    controller = object().get_component<IController>();
    controllerEnabled = object().get_component<IControllerEnabled>();
    health = object().get_component<CharacterHealth>();
    screenFade = ScreenFade::Instance();
}

void FPAdaptiveRagdoll::on_first_frame() {
    CharacterRagdoll::on_first_frame();
    freeCamera.Initialize();
    AddOnGetUpCallback([this] { UpdateTransform(); });
    AddOnRagdollCallback([this] { storedDelayTime = engine::time().time; });
}

// At most one branch runs per frame. The speed test takes the absolute value, so with a limit of
// 10 both -12 and 12 m/s trigger it.
void FPAdaptiveRagdoll::on_frame() {
    if (RagdollStateIs(RagdollState::Animated) && std::fabs(GetControllerVelocity().y) >= relativeVelocityLimit)
        RagdollIn();
    else if (DelayElapsed() && IsStablePosition() && HealthCondition())
        GetUp();
    else if (RagdollStateIs(RagdollState::Ragdolled) || RagdollStateIs(RagdollState::BlendToAnim))
        freeCamera.CameraLook();
}

void FPAdaptiveRagdoll::on_collision_enter(const engine::collision& contact) {
    if (!enabled() || !RagdollStateIs(RagdollState::Animated)) return;
    // Squared lengths spare a square root; with a limit of 10, a velocity of (6, 0, 8) gives 100,
    // which is not below 100, so it counts as a hit.
    if (contact.relative_velocity.sqr_length() < relativeVelocityLimit * relativeVelocityLimit) return;
    RagdollIn();
    OnCollisionHitCallback.raise(contact);
}

bool FPAdaptiveRagdoll::DelayElapsed() const {
    // With a delay of 1.5, a fall stamped at 20.0 allows getting up from 21.5 on.
    return storedDelayTime > 0 && engine::time().time - storedDelayTime >= standDelay;
}

bool FPAdaptiveRagdoll::HealthCondition() const {
    const CharacterHealth* h = health.get();
    return h == nullptr || h->IsAlive();
}

engine::vec3 FPAdaptiveRagdoll::GetControllerVelocity() {
    const IController* c = controller.get();
    return c != nullptr ? c->GetVelocity() : engine::vec3{};
}

void FPAdaptiveRagdoll::SwitchComponentsEnabled(bool enabled) {
    CharacterRagdoll::SwitchComponentsEnabled(enabled);
    // The first-person camera does not draw "Remote Body": in first person the arms show, limp the whole body.
    const int shown = LayerNames::NameToLayer("Default");
    const int hidden = LayerNames::NameToLayer("Remote Body");
    TarvikExtension::SetLayer(firstPersonMeshes, enabled ? shown : hidden);
    TarvikExtension::SetLayer(fullBodyMeshes, enabled ? hidden : shown);
    if (IControllerEnabled* c = controllerEnabled.get()) c->SetEnabled(enabled);
    if (ScreenFade* fade = screenFade.get()) fade->PingPongFade(screenFadeProperties);
}

void FPAdaptiveRagdoll::UpdateTransform() {
    engine::transform* body = fullBody.get();
    if (body == nullptr) return;
    // The body is usually under the root: moving the root would carry it along, so its pose in the world is kept.
    const engine::vec3 bodyAt = body->position();
    // Position and rotation must be read before the root moves, or they would already include its
    // movement.
    const engine::quat bodyTurn = body->rotation();
    engine::transform& root = transform();
    root.set_position(bodyAt + engine::vec3::up());
    root.set_rotation(engine::quat::look_rotation(body->forward()));
    const engine::vec3 rootAt = root.position();
    // A body at (2, 0.3, 5) puts the root at (2, 1.3, 5), and this returns the body to (2, 0.3,
    // 5).
    body->set_position({rootAt.x, bodyAt.y, rootAt.z});
    body->set_rotation(bodyTurn);
    // Both moved on purpose: the blend back to animation must not pull them to where they lay.
    KeepPose(root);
    KeepPose(*body);
}

} // namespace TarvikFPSRuntime
