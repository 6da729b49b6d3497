/*
 * Asks, enables and edits the conditions of a transition. The methods dereference the list without
 * a test, relying on the constructors and SetConditions to replace a null list with an empty one.
 * Copies share the list, so an edit through one shows in the others, while mute and the next
 * behaviour belong to each copy.
 */
#include "framework/characters/ai/core/transition.h"

#include "framework/core/utility/hash_combine.h"

namespace TarvikFPSRuntime::AI {

namespace {
// GetCondition returns a reference, so its null result needs an object that outlives the call.
const std::shared_ptr<Condition> noCondition;
}

void Transition::EnableConditions() {
    // Muted conditions are enabled too, so one unmuted later has already had its OnEnable.
    for (const auto& c : *conditions)
        if (c) c->OnEnable();
}

void Transition::DisableConditions() {
    for (const auto& c : *conditions)
        if (c) c->OnDisable();
}

bool Transition::MakeTransition() {
    if (mute) return false;
    for (const auto& c : *conditions) {
        // An empty slot counts as holding, like a muted condition.
        if (!c || c->IsMuted()) continue;
        if (!c->IsExecuted()) return false;
    }
    return true;
}

void Transition::AddCondition(std::shared_ptr<Condition> condition) { conditions->push_back(std::move(condition)); }

bool Transition::RemoveCondition(const std::shared_ptr<Condition>& condition) {
    for (auto it = conditions->begin(); it != conditions->end(); ++it)
        if (*it == condition) {
            conditions->erase(it);
            return true;
        }
    return false;
}

void Transition::RemoveCondition(int index) {
    if (index < 0 || index >= GetConditionLength()) return;
    conditions->erase(conditions->begin() + index);
}

const std::shared_ptr<Condition>& Transition::GetCondition(int index) const {
    if (index < 0 || index >= GetConditionLength()) return noCondition;
    return (*conditions)[static_cast<std::size_t>(index)];
}

void Transition::SetCondition(int index, std::shared_ptr<Condition> condition) {
    if (index < 0 || index >= GetConditionLength()) return;
    (*conditions)[static_cast<std::size_t>(index)] = std::move(condition);
}

// Uses the same two fields as Equals, so equal transitions hash alike.
std::size_t Transition::GetHashCode() const { return CombineHashes(nextBehaviour, conditions); }

Transition Transition::DeepCopy() const {
    auto list = std::make_shared<Conditions>();
    list->reserve(conditions->size());
    for (const auto& c : *conditions) list->push_back(c ? c->Clone() : nullptr);
    return Transition(nextBehaviour, std::move(list), mute);
}

} // namespace TarvikFPSRuntime::AI
