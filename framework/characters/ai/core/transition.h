#pragma once
// A way out of a behaviour: the behaviour to switch to and the conditions that must all hold. A value type whose
// copies share one condition list; two transitions are equal when they name the same next behaviour and hold
// the same list object (mute is not compared).
//
// MakeTransition: false while muted; else the conditions are asked in list order, muted ones skipped, and the
// first that does not hold ends the test with false (later ones are not asked). No condition left to fail (none,
// or all muted) gives true.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/characters/ai/core/condition.h"

namespace TarvikFPSRuntime::AI {

class Transition {
public:
    using Conditions = std::vector<std::shared_ptr<Condition>>;
    using ConditionList = std::shared_ptr<Conditions>;

    Transition() : conditions(std::make_shared<Conditions>()) {}
    Transition(std::string nextBehaviour_, ConditionList conditions_, bool mute_ = false)
        : nextBehaviour(std::move(nextBehaviour_)), conditions(Own(std::move(conditions_))), mute(mute_) {}

    void EnableConditions();
    void DisableConditions();
    bool MakeTransition();

    void AddCondition(std::shared_ptr<Condition> condition);
    // The first entry that is this condition (by identity).
    bool RemoveCondition(const std::shared_ptr<Condition>& condition);
    void RemoveCondition(int index);
    // Null outside the list.
    const std::shared_ptr<Condition>& operator[](int index) const { return GetCondition(index); }
    const std::shared_ptr<Condition>& GetCondition(int index) const;
    void SetCondition(int index, std::shared_ptr<Condition> condition);
    int GetConditionLength() const { return static_cast<int>(conditions->size()); }

    const std::string& GetNextBehaviour() const { return nextBehaviour; }
    void SetNextBehaviour(std::string value) { nextBehaviour = std::move(value); }
    bool IsMuted() const { return mute; }
    void SetMute(bool value) { mute = value; }
    const ConditionList& GetConditions() const { return conditions; }
    void SetConditions(ConditionList value) { conditions = Own(std::move(value)); }

    bool Equals(const Transition& other) const {
        return nextBehaviour == other.nextBehaviour && conditions == other.conditions;
    }
    friend bool operator==(const Transition& a, const Transition& b) { return a.Equals(b); }
    std::size_t GetHashCode() const;

    // A transition with copies of the conditions in a list of its own (a character copied with the scene).
    Transition DeepCopy() const;

    // Designer data.
    std::string nextBehaviour;
    ConditionList conditions;
    bool mute = false;

private:
    static ConditionList Own(ConditionList list) { return list ? std::move(list) : std::make_shared<Conditions>(); }
};

} // namespace TarvikFPSRuntime::AI
