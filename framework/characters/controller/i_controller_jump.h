/*
 * Read-only jump query that leaves starting the jump to others.
 */
#pragma once
namespace TarvikFPSRuntime {

class IControllerJump {
public:
    virtual ~IControllerJump() = default;
    virtual bool IsJumped() const = 0;
};

} // namespace TarvikFPSRuntime
