#pragma once
namespace TarvikFPSRuntime::AI {

class ICondition {
public:
    virtual ~ICondition() = default;
    // Does the condition hold now.
    virtual bool IsExecuted() = 0;
};

} // namespace TarvikFPSRuntime::AI
