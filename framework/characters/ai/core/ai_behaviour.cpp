/*
 * Carries a behaviour through its life: Initialize passes the core to its conditions, Start and
 * Stop switch those conditions on and off, and LateUpdate turns a firing transition into a switch
 * on the core. Until a core is set, LateUpdate does nothing.
 */
#include "framework/characters/ai/core/ai_behaviour.h"

#include "framework/characters/ai/core/ai_core.h"

namespace TarvikFPSRuntime::AI {

AIBehaviour::AIBehaviour(const AIBehaviour& other)
    : IAIBehaviourName(), IAIBehaviourCore(), name(other.name), startEvent(other.startEvent) {
    transitions.reserve(other.transitions.size());
    for (const Transition& t : other.transitions) transitions.push_back(t.DeepCopy());
}

AICore* AIBehaviour::GetCore() const { return core.get(); }

void AIBehaviour::SetCore(AICore* value) { core = value; }

void AIBehaviour::Initialize(AICore& core_) {
    core = core_;
    navMeshAgent = core_.GetNavMeshAgent();
    for (const Transition& t : transitions)
        for (const auto& c : *t.GetConditions())
            if (c) c->Initialize(core_);
}

void AIBehaviour::Start() {
    // Conditions go on before the event: a listener may switch the core away, which calls Stop,
    // and enabling them afterwards would leave a stopped behaviour's conditions on.
    for (Transition& t : transitions) t.EnableConditions();
    startEvent.invoke();
}

void AIBehaviour::Stop() {
    for (Transition& t : transitions) t.DisableConditions();
}

void AIBehaviour::LateUpdate() {
    AICore* c = core.get();
    if (c == nullptr) return;
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        if (!transitions[i].MakeTransition()) continue;
        // The switch may run designer events that change this list: the name is taken first.
        const std::string next = transitions[i].GetNextBehaviour();
        c->SwitchBehaviour(next);
        // The switch has stopped this behaviour and may have changed the list, so the loop must
        // not go on.
        return;
    }
}

Transition AIBehaviour::GetTransition(int index) const {
    if (index < 0 || index >= GetTransitionCount()) return Transition();
    return transitions[static_cast<std::size_t>(index)];
}

void AIBehaviour::SetTransition(int index, Transition value) {
    if (index < 0 || index >= GetTransitionCount()) return;
    transitions[static_cast<std::size_t>(index)] = std::move(value);
}

bool AIBehaviour::RemoveTransition(const Transition& value) {
    for (auto it = transitions.begin(); it != transitions.end(); ++it)
        if (*it == value) {
            // Erasing invalidates the iterator, so the method returns straight away.
            transitions.erase(it);
            return true;
        }
    return false;
}

void AIBehaviour::RemoveTransition(int index) {
    if (index < 0 || index >= GetTransitionCount()) return;
    transitions.erase(transitions.begin() + index);
}

} // namespace TarvikFPSRuntime::AI
