/*
 * Read-only ground contact query, free of any concrete controller type.
 */
#pragma once
namespace TarvikFPSRuntime {

class IControllerGrounded {
public:
    virtual ~IControllerGrounded() = default;
    virtual bool IsGrounded() const = 0;
};

} // namespace TarvikFPSRuntime
