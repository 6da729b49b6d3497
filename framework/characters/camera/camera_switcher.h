#pragma once
// A camera switch that a health component runs on death or wake-up. Held by the health through a pointer to the
// base; Clone gives the copy an instantiated health needs.
#include <memory>

#include "engine/core/handle.h"
#include "framework/characters/camera/i_camera_switcher.h"
#include "framework/characters/health/health_component.h"

namespace TarvikFPSRuntime {

class CameraSwitcher : public ICameraSwitcher {
public:
    // Stores the health that runs the switch.
    virtual void Initialize(HealthComponent& health) { healthComponent = health; }
    virtual std::unique_ptr<CameraSwitcher> Clone() const = 0;

    HealthComponent* GetHealthComponent() const { return healthComponent.get(); }
    void SetHealthComponent(HealthComponent* value) { healthComponent = value; }

protected:
    engine::handle<HealthComponent> healthComponent;
};

} // namespace TarvikFPSRuntime
