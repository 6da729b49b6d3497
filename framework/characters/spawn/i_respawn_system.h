/*
 * Lets callers start a respawn system through one virtual call.
 */
#pragma once

namespace TarvikFPSRuntime {

class IRespawnSystem {
public:
    virtual ~IRespawnSystem() = default;
    virtual void Respawn() = 0;
};

} // namespace TarvikFPSRuntime
