/*
 * Base through which a switch can be run and destroyed.
 */
#pragma once
namespace TarvikFPSRuntime {

class ICameraSwitcher {
public:
    virtual ~ICameraSwitcher() = default;
    virtual void OnSwitch() = 0;
};

} // namespace TarvikFPSRuntime
