#pragma once
// One behaviour of a non-player character, run by its AICore while active. The base does nothing each frame and
// physics step; after each frame it checks its transitions in list order and the first that fires switches the
// core to that transition's next behaviour (the check ends there for the frame). Start enables the conditions of
// every transition (muted ones too) and raises startEvent; Stop disables them.
//
// Behaviours are plain objects held by value with the character: a character copied with the scene gets copies
// of its behaviours (Clone), with conditions of their own.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event_list.h"
#include "engine/core/handle.h"
#include "engine/nav/nav_agent.h"
#include "framework/characters/ai/core/i_ai_behaviour_core.h"
#include "framework/characters/ai/core/i_ai_behaviour_name.h"
#include "framework/characters/ai/core/transition.h"

namespace TarvikFPSRuntime::AI {

class AIBehaviour : public IAIBehaviourName, public IAIBehaviourCore {
public:
    AIBehaviour() = default;
    // Transitions come with copies of their conditions; the core and agent are set again by Initialize.
    AIBehaviour(const AIBehaviour& other);
    AIBehaviour& operator=(const AIBehaviour&) = delete;

    const std::string& GetName() const override { return name; }
    AICore* GetCore() const override;
    // Stores the core and its agent, then initialises every condition of every transition, in list order.
    virtual void Initialize(AICore& core_);
    virtual void Start();
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate();
    virtual void Stop();
    // A copy of this behaviour's designer data, of its own concrete type.
    virtual std::shared_ptr<AIBehaviour> Clone() const = 0;

    void SetName(std::string value) { name = std::move(value); }
    const std::vector<Transition>& GetTransitions() const { return transitions; }
    void SetTransitions(std::vector<Transition> value) { transitions = std::move(value); }
    // A copy; an empty transition outside the list.
    Transition GetTransition(int index) const;
    void SetTransition(int index, Transition value);
    int GetTransitionCount() const { return static_cast<int>(transitions.size()); }
    void AddTransition(Transition value) { transitions.push_back(std::move(value)); }
    // The first equal transition.
    bool RemoveTransition(const Transition& value);
    void RemoveTransition(int index);
    void RemoveAllTransitions() { transitions.clear(); }
    engine::event_list<>& GetStartEvent() { return startEvent; }
    void SetStartEvent(engine::event_list<> value) { startEvent = std::move(value); }
    engine::nav_agent* GetNavMeshAgent() const { return navMeshAgent.get(); }

    // Designer data.
    std::string name;
    std::vector<Transition> transitions;
    engine::event_list<> startEvent;

protected:
    void SetCore(AICore* value);
    void SetNavMeshAgent(engine::nav_agent* value) { navMeshAgent = value; }

    engine::handle<AICore> core;
    engine::handle<engine::nav_agent> navMeshAgent;
};

// Supplies Clone from the concrete behaviour's copy constructor.
template <class Derived, class Base = AIBehaviour>
class AIBehaviourOf : public Base {
public:
    using Base::Base;
    std::shared_ptr<AIBehaviour> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace TarvikFPSRuntime::AI
