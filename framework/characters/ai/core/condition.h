#pragma once
// A test a transition asks: does it hold now. A muted condition is skipped by its transition (counts as holding).
// Conditions are initialised once with their character's core (when the core is created) and enabled and
// disabled with their behaviour. They are owned by shared pointers (a transition's condition list), so that the
// listeners and routines they leave on the character's senses can tell when they are gone.
// Copies (a character instantiated with the scene) carry the designer's fields; the copy is initialised anew.
#include <memory>

#include "engine/core/handle.h"
#include "framework/characters/ai/core/i_condition.h"
#include "framework/characters/ai/core/i_condition_mute.h"

namespace TarvikFPSRuntime::AI {

class AICore;

class Condition : public ICondition, public IConditionMute, public std::enable_shared_from_this<Condition> {
public:
    Condition() = default;
    Condition(const Condition& other) : ICondition(), IConditionMute(), enable_shared_from_this(), mute(other.mute) {}
    Condition& operator=(const Condition&) = delete;

    bool IsMuted() const override { return mute; }
    // Stores the core.
    virtual void Initialize(AICore& core_);
    virtual void OnEnable() {}
    bool IsExecuted() override = 0;
    virtual void OnDisable() {}
    void SetMute(bool value) { mute = value; }

    AICore* GetCore() const;
    // A copy of this condition's designer data, of its own concrete type.
    virtual std::shared_ptr<Condition> Clone() const = 0;

    // Designer data.
    bool mute = false;

protected:
    engine::handle<AICore> core;
};

// Supplies Clone from the concrete condition's copy constructor.
template <class Derived, class Base = Condition>
class ConditionOf : public Base {
public:
    using Base::Base;
    std::shared_ptr<Condition> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace TarvikFPSRuntime::AI
