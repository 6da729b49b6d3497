/*
 * Polls two touch buttons once per frame and turns them into grabs, drops and throws. Grab() fills
 * storedGrabJoint and breakToken, and the three ways of letting go, Drop(), Throw() and a break of
 * the joint, go through Release(), which clears them together with isGrabbing. Drop and throw
 * listeners run after that clearing, so a listener that calls Drop() again finds nothing held and
 * does not loop.
 */
#include "framework/weapons/grab/grabbing_system.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/ray_hit.h"
#include "engine/physics/rigid_body.h"
#include "framework/characters/health/character_health.h"
#include "framework/characters/ragdoll/dynamic_ragdoll.h"
#include "framework/characters/ragdoll/fp_adaptive_ragdoll.h"
#include "framework/weapons/grab/grab_joint.h"
#include "framework/weapons/grab/grab_report.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "services/touch_controls.h"

namespace TarvikFPSRuntime {

void GrabbingSystem::on_create() {
    audioSource = object().get_component<engine::audio_source>();
    // One listener serves death and both ragdolls; these can fire with empty hands, or one after
    // another, since Drop() returns at once when nothing is held.
    auto drop = [this] { Drop(); };
    if (auto* health = object().get_component<CharacterHealth>()) health->AddOnDeadCallback(drop);
    if (auto* ragdoll = object().get_component<FPAdaptiveRagdoll>()) ragdoll->AddOnRagdollCallback(drop);
    if (auto* ragdoll = object().get_component<DynamicRagdoll>()) ragdoll->AddOnStartRagdollCallback(drop);
    // The listeners capture a handle, not a pointer, and test it on each call, so they do nothing
    // once the inventory is gone.
    if (const engine::handle<FPInventory> inventory = object().get_component<FPInventory>()) {
        OnGrabCallback.add([inventory](engine::scene_object*) {
            if (FPInventory* i = inventory.get()) i->HideWeapon();
        });
        OnThrowCallback.add([inventory] {
            if (FPInventory* i = inventory.get()) i->ActivateHiddenWeapon();
        });
        inventory->AddOnSwitchCallback([this](engine::transform*) { Drop(); });
    }
    OnGrabCallback.add([this](engine::scene_object*) { onGrabEvent.invoke(); });
    OnDropCallback.add([this] { onDropEvent.invoke(); });
    OnThrowCallback.add([this] { onThrowEvent.invoke(); });
}

void GrabbingSystem::on_frame() {
    const services::touch_controls& touch = services::touch_controls::current();
    if (!isGrabbing) {
        if (!touch.button_down(GrabButton)) return;
        const engine::transform* camera = playerCamera.get();
        if (camera == nullptr) return;
        engine::ray_hit hit;
        if (engine::physics::ray_cast(camera->position(), camera->forward(), hit, grabRange,
                                      {.layer_mask = grabLayer, .triggers = engine::trigger_interaction::ignore}) &&
            hit.transform != nullptr)
            if (auto* joint = hit.transform->object().get_component<GrabJoint>()) Grab(joint);
        // Leaves even after a successful grab: the same button also drops, and falling through
        // would drop the object in the frame it was picked up.
        return;
    }
    // Drop is tested first, so it wins when both buttons go down in the same frame.
    if (touch.button_down(GrabButton))
        Drop();
    else if (touch.button_down(ThrowButton))
        Throw(throwForce);
}

void GrabbingSystem::Grab(GrabJoint* grabJoint) {
    if (grabJoint == nullptr) return;
    storedGrabJoint = grabJoint;
    grabJoint->ConnectBody(attachBody.get());
    // A break goes through Release() like a drop, but is reported under its own words and raises
    // the drop listeners itself.
    breakToken = grabJoint->AddOnBreakCallback([this] {
        Report("broke loose");
        Release();
        OnDropCallback.raise();
    });
    Report("grabbed");
    OnGrabCallback.raise(&grabJoint->object());
    // Set after the grab listeners have run, so a Drop() or Throw() called by one of them returns
    // without effect.
    isGrabbing = true;
}

void GrabbingSystem::Release() {
    if (GrabJoint* joint = storedGrabJoint.get()) {
        // The break listener goes first, so nothing that DisconnectBody() sets off can come back
        // here as a break.
        joint->RemoveOnBreakCallback(breakToken);
        joint->DisconnectBody();
    }
    breakToken = {};
    storedGrabJoint = nullptr;
    isGrabbing = false;
}

void GrabbingSystem::Report(const char* what) const {
    // Without an observer no text is built.
    if (!GrabReport::Observed()) return;
    const GrabJoint* joint = storedGrabJoint.get();
    GrabReport::Line(std::string(what) + " " + (joint != nullptr ? joint->object().name() : std::string("nothing")));
}

void GrabbingSystem::Drop() {
    if (!isGrabbing) return;
    Report("dropped");
    Release();
    OnDropCallback.raise();
}

void GrabbingSystem::Throw(float force) {
    if (!isGrabbing) return;
    GrabJoint* joint = storedGrabJoint.get();
    // Fetched before Release(), which clears the joint it is reached through; Report() needs the
    // joint too.
    engine::rigid_body* body = joint != nullptr ? joint->GetObjectRigidbody() : nullptr;
    Report("thrown");
    Release();
    // The push comes after the release, because a held body has its velocity overwritten by the
    // steering.
    if (const engine::transform* camera = playerCamera.get(); body != nullptr && camera != nullptr)
        body->add_force(camera->forward() * force, engine::force_mode::impulse);
    if (engine::audio_source* source = audioSource.get(); source != nullptr && throwSound)
        source->play_one_shot(throwSound);
    OnThrowCallback.raise();
}

} // namespace TarvikFPSRuntime
