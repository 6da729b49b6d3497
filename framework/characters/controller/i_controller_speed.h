/*
 * Read-only access to the speed, to the walk, run and sprint speeds, and to values for backward
 * and sideways movement.
 */
#pragma once
namespace TarvikFPSRuntime {

class IControllerSpeed {
public:
    virtual ~IControllerSpeed() = default;
    virtual float GetSpeed() const = 0;
    virtual float GetWalkSpeed() const = 0;
    virtual float GetRunSpeed() const = 0;
    virtual float GetSprintSpeed() const = 0;
    virtual float GetBackwardSpeedPersent() const = 0;
    virtual float GetSideSpeedPersent() const = 0;
};

} // namespace TarvikFPSRuntime
