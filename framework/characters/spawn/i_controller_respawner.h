/*
 * Lets callers trigger a controller's respawn without knowing its concrete class.
 */
#pragma once

namespace TarvikFPSRuntime {

class IControllerRespawner {
public:
    virtual ~IControllerRespawner() = default;
    virtual void Respawn() = 0;
};

} // namespace TarvikFPSRuntime
