/*
 * Lets callers ask whether an object is muted without knowing its concrete class.
 */
#pragma once
namespace TarvikFPSRuntime::AI {

class IConditionMute {
public:
    virtual ~IConditionMute() = default;
    virtual bool IsMuted() const = 0;
};

} // namespace TarvikFPSRuntime::AI
