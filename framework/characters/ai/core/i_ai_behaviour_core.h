/*
 * Lets callers ask an object for its AICore without knowing its concrete class.
 */
#pragma once
namespace TarvikFPSRuntime::AI {

class AICore;

class IAIBehaviourCore {
public:
    virtual ~IAIBehaviourCore() = default;
    virtual AICore* GetCore() const = 0;
};

} // namespace TarvikFPSRuntime::AI
