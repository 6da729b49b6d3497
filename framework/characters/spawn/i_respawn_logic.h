/*
 * Lets callers run a respawn rule without knowing its kind.
 */
#pragma once

namespace TarvikFPSRuntime {

class IRespawnLogic {
public:
    virtual ~IRespawnLogic() = default;
    virtual void Respawn() = 0;
};

} // namespace TarvikFPSRuntime
