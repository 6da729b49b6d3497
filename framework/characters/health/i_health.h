#pragma once
// Anything that can be hurt.
namespace TarvikFPSRuntime {

class IHealth {
public:
    virtual ~IHealth() = default;
    virtual int GetHealth() const = 0;
    // The sign of amount is ignored.
    virtual void TakeDamage(int amount) = 0;
    virtual bool IsAlive() const = 0;
};

} // namespace TarvikFPSRuntime
