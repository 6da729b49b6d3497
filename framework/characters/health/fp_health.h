#pragma once
// The player's health. Death switches the walking player off and runs the death camera switch; wake-up switches
// it on and runs the wake-up switch; every landing deals the impact bands' damage for the vertical speed alone.
// The walking player reports a landing from its ground probe, which reaches the ground only in the frame after the
// capsule touched down and stopped; the landing speed is therefore the larger vertical speed of the last two moves,
// so a hard fall is not judged by the standstill that follows it. Switching the walking player on forgets both.
#include <memory>

#include "framework/characters/camera/camera_switcher.h"
#include "framework/characters/camera/standard_camera_switcher.h"
#include "framework/characters/controller/fp_controller.h"
#include "framework/characters/health/character_health.h"

namespace TarvikFPSRuntime {

class FPHealth : public engine::component_of<FPHealth, CharacterHealth> {
public:
    FPHealth() = default;
    // The switchers are copied, not shared, so an instantiated player switches its own cameras.
    FPHealth(const FPHealth& other);

    void on_create() override;
    virtual void ControllerVelocityDamage();

    FPController* GetController() const { return controller.get(); }

    std::shared_ptr<CameraSwitcher> onDeadCameraSwitcher = std::make_shared<StandardCameraSwitcher>();
    std::shared_ptr<CameraSwitcher> onWakeUpCameraSwitcher = std::make_shared<StandardCameraSwitcher>();

private:
    engine::handle<FPController> controller;
    engine::vec3 lastMoveVelocity, previousMoveVelocity; // of the walking player's last two moves
};

} // namespace TarvikFPSRuntime
