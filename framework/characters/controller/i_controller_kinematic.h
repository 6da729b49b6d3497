#pragma once
namespace TarvikFPSRuntime {

class IControllerKinematic {
public:
    virtual ~IControllerKinematic() = default;
    // No controller implements it.
    virtual void SetKinematic(bool isKinematic) = 0;
};

} // namespace TarvikFPSRuntime
