/*
 * Reads and switches a controller's enabled state through one small interface.
 */
#pragma once
namespace TarvikFPSRuntime {

class IControllerEnabled {
public:
    virtual ~IControllerEnabled() = default;
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

} // namespace TarvikFPSRuntime
