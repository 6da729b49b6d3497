/*
 * Ties the player's health to its walking controller and cameras through callbacks registered at
 * creation. Death and wake-up first toggle the controller, then run the matching camera switcher.
 * Each reported move shifts a two-entry speed history, which the grounded callback turns into
 * impact damage.
 */
#include "framework/characters/health/fp_health.h"

#include <algorithm>
#include <cmath>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "framework/characters/controller/fp_c_controller.h"

namespace TarvikFPSRuntime {

// An absent switcher stays absent. The controller handle and the speed history start empty in the
// copy, and on_create fills the handle from the copy's own object.
FPHealth::FPHealth(const FPHealth& other)
    : component_of(other),
      onDeadCameraSwitcher(other.onDeadCameraSwitcher ? other.onDeadCameraSwitcher->Clone() : nullptr),
      onWakeUpCameraSwitcher(other.onWakeUpCameraSwitcher ? other.onWakeUpCameraSwitcher->Clone() : nullptr) {}

void FPHealth::on_create() {
    CharacterHealth::on_create();
    FPCController* own = object().get_component<FPCController>();
    if (own == nullptr) engine::log::warning("[FPHealth] '" + object().name() + "' has no FPCController.");
    controller = own;
    OnDeadCallback.add([this] {
        if (FPController* c = controller.get()) c->SetEnabled(false);
    });
    OnWakeUpCallback.add([this] {
        if (FPController* c = controller.get()) c->SetEnabled(true);
    });
    if (onDeadCameraSwitcher) {
        onDeadCameraSwitcher->Initialize(*this);
        // The callback holds the switcher initialized here, so assigning another to the field
        // later does not change what runs.
        OnDeadCallback.add([s = onDeadCameraSwitcher] { s->OnSwitch(); });
    }
    if (onWakeUpCameraSwitcher) {
        onWakeUpCameraSwitcher->Initialize(*this);
        OnWakeUpCallback.add([s = onWakeUpCameraSwitcher] { s->OnSwitch(); });
    }
    // Death and wake-up handling above works without a controller; only the subscriptions below
    // need one.
    if (own == nullptr) return;
    // A speed from before the controller was switched off (a fall the ragdoll or death cut short) is no landing's.
    own->AddOnEnableCallback([this] { lastMoveVelocity = previousMoveVelocity = {}; });
    own->AddOnMoveCallback([this](engine::vec3 v) {
        previousMoveVelocity = lastMoveVelocity;
        lastMoveVelocity = v;
    });
    own->AddOnGroundedCallback([this] { ControllerVelocityDamage(); });
}

void FPHealth::ControllerVelocityDamage() {
    FPController* c = controller.get();
    if (c == nullptr) return;
    // After a fall at -12 followed by a stopped move at 0, this passes on max(0, 12) = 12.
    VelocityDamageHandler(std::max(std::fabs(c->GetVelocity().y), std::fabs(previousMoveVelocity.y)));
}

} // namespace TarvikFPSRuntime
