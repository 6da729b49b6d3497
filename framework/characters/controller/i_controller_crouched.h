/*
 * Read-only query for the crouch, with no way to change it.
 */
#pragma once
namespace TarvikFPSRuntime {

class IControllerCrouched {
public:
    virtual ~IControllerCrouched() = default;
    virtual bool IsCrouched() const = 0;
};

} // namespace TarvikFPSRuntime
