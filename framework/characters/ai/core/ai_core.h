#pragma once
// The behaviour state machine of a non-player character, on the character next to its navigation agent. It owns
// the character's behaviours (in designer order; names are meant to be unique), runs the active one's Update in
// the frame step, FixedUpdate in the physics step and LateUpdate (its transition check) in the after-frame step,
// and switches between them by name.
//
// Life: the creation step takes the agent and initialises every behaviour (behaviours, then the conditions of
// their transitions, in list order). The first frame switches to defaultBehaviour and starts listening to
// OnEnabledCallback: Enabled(false) stops the agent, Enabled(true) releases it. Switching the component off stops
// the active behaviour (its conditions disabled); switching it on starts the same one again (conditions enabled
// anew, so a delay counts from then). No behaviour is active before the first frame, nor after it while the
// default name matches none (the core then idles until a switch by name).
//
// SwitchBehaviour scans the whole list: each behaviour of that name in turn stops the active one, becomes active,
// starts and is announced (OnSwitchBehaviourCallback), so with repeated names the last stays active. A name
// that matches none changes nothing; the active behaviour's own name restarts it.
// A behaviour added after creation is initialised with this core as it is added.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec3.h"
#include "engine/nav/nav_agent.h"
#include "framework/characters/ai/core/ai_behaviour.h"

namespace TarvikFPSRuntime::AI {

class AICore : public engine::component_of<AICore> {
public:
    using Behaviours = std::vector<std::shared_ptr<AIBehaviour>>;
    using EnabledCallback = engine::callback_list<bool>;
    using SwitchCallback = engine::callback_list<AIBehaviour&>;

    AICore() = default;
    // Copies of the behaviours (the character copied with the scene); nothing active.
    AICore(const AICore& other);

    void on_create() override;
    void on_activate() override;
    void on_first_frame() override;
    void on_frame() override;
    void on_physics_step() override;
    void on_after_frame() override;
    void on_deactivate() override;
    virtual void InitializeBehaviours();
    // Switches the component and raises OnEnabledCallback with the value.
    virtual void Enabled(bool on);
    bool Enabled() const { return enabled(); }

    void SwitchBehaviour(std::string_view behaviourName);
    void SetDefaultBehaviour() { SwitchBehaviour(defaultBehaviour); }
    // Only to the name of a behaviour the core has (an error line otherwise).
    void SetDefaultBehaviour(std::string behaviourName);
    const std::string& GetDefaultBehaviour() const { return defaultBehaviour; }
    // Refused (a warning) when a behaviour of the same name exists; with autoSwitch the core switches to it.
    void AddBehaviour(std::shared_ptr<AIBehaviour> behaviour, bool autoSwitch = false);
    // Switches to nextBehaviour, then removes the first behaviour named behaviourName. False (nothing changes) when
    // the names are equal or either is missing.
    bool RemoveBehaviour(std::string_view behaviourName, std::string_view nextBehaviour);
    bool ContainsBehaviour(std::string_view behaviourName) const { return Find(behaviourName) >= 0; }
    bool ContainsBehaviour(const AIBehaviour& behaviour) const { return ContainsBehaviour(behaviour.GetName()); }
    // The first of that name, or null.
    AIBehaviour* GetBehaviour(std::string_view behaviourName) const;
    // Replaces every behaviour of that name.
    void SetBehaviour(std::string_view behaviourName, const std::shared_ptr<AIBehaviour>& value);
    AIBehaviour* GetBehaviour(int index) const;
    void SetBehaviour(int index, std::shared_ptr<AIBehaviour> value);
    int GetBehaviourCount() const { return static_cast<int>(behaviours.size()); }
    const Behaviours& GetBehaviours() const { return behaviours; }
    void SetBehaviours(Behaviours value) { behaviours = std::move(value); }
    void RemoveAllBehaviours() { behaviours.clear(); }
    AIBehaviour* GetActiveBehaviour() const { return activeBehaviour.get(); }

    // The agent's velocity (zero without an agent).
    engine::vec3 GetVelocity() const;
    engine::nav_agent* GetNavMeshAgent() const { return navMeshAgent.get(); }

    EnabledCallback::token AddOnEnabledCallback(EnabledCallback::function f) { return OnEnabledCallback.add(f); }
    void RemoveOnEnabledCallback(EnabledCallback::token t) { OnEnabledCallback.remove(t); }
    SwitchCallback::token AddOnSwitchBehaviourCallback(SwitchCallback::function f) {
        return OnSwitchBehaviourCallback.add(f);
    }
    void RemoveOnSwitchBehaviourCallback(SwitchCallback::token t) { OnSwitchBehaviourCallback.remove(t); }

    // Designer data.
    std::string defaultBehaviour;
    Behaviours behaviours;

protected:
    void SetNavMeshAgent(engine::nav_agent* value) { navMeshAgent = value; }

private:
    int Find(std::string_view behaviourName) const;

    engine::handle<engine::nav_agent> navMeshAgent;
    std::shared_ptr<AIBehaviour> activeBehaviour;
    EnabledCallback OnEnabledCallback;
    SwitchCallback OnSwitchBehaviourCallback;
};

} // namespace TarvikFPSRuntime::AI
