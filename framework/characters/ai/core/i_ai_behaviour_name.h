/*
 * Lets callers read an object's name by reference without knowing its concrete class.
 */
#pragma once
#include <string>

namespace TarvikFPSRuntime::AI {

class IAIBehaviourName {
public:
    virtual ~IAIBehaviourName() = default;
    virtual const std::string& GetName() const = 0;
};

} // namespace TarvikFPSRuntime::AI
