/*
 * Owns a character's behaviours and forwards the engine's frame, physics and activation calls to
 * the one that is active. Creation initialises the whole list, the first frame switches to the
 * default, and later switches come from transitions or callers by name. Followers and the agent
 * learn of on/off changes through OnEnabledCallback, which Enabled raises.
 */
#include "framework/characters/ai/core/ai_core.h"

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "framework/characters/ai/ai_report.h"

namespace TarvikFPSRuntime::AI {

// Each behaviour is cloned so that two characters do not share one. Null entries stay, which keeps
// indices equal. The active behaviour is not copied; the first frame selects it.
AICore::AICore(const AICore& other) : component_of(other), defaultBehaviour(other.defaultBehaviour) {
    behaviours.reserve(other.behaviours.size());
    for (const auto& b : other.behaviours) behaviours.push_back(b ? b->Clone() : nullptr);
}

void AICore::on_create() {
    navMeshAgent = object().get_component<engine::nav_agent>();
    if (!navMeshAgent)
        engine::log::warning("[AICore] '" + object().name() + "' has no navigation agent; its behaviours stand still.");
    InitializeBehaviours();
}

void AICore::InitializeBehaviours() {
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (const std::shared_ptr<AIBehaviour> b = behaviours[i]) b->Initialize(*this);
}

void AICore::on_activate() {
    // Restarts the behaviour that on_deactivate stopped; with none active yet, nothing happens.
    if (const std::shared_ptr<AIBehaviour> b = activeBehaviour) b->Start();
}

void AICore::on_first_frame() {
    SwitchBehaviour(defaultBehaviour);
    OnEnabledCallback.add([this](bool on) {
        // Stops the agent when the core goes off and releases it when the core comes back on.
        if (engine::nav_agent* agent = navMeshAgent.get()) agent->set_is_stopped(!on);
    });
}

void AICore::on_frame() {
    // The local shared pointer keeps the behaviour alive while it runs, since its own code may
    // switch the core and replace activeBehaviour.
    if (const std::shared_ptr<AIBehaviour> b = activeBehaviour) b->Update();
}

void AICore::on_physics_step() {
    if (const std::shared_ptr<AIBehaviour> b = activeBehaviour) b->FixedUpdate();
}

void AICore::on_after_frame() {
    if (const std::shared_ptr<AIBehaviour> b = activeBehaviour) b->LateUpdate();
}

void AICore::on_deactivate() {
    if (const std::shared_ptr<AIBehaviour> b = activeBehaviour) b->Stop();
}

void AICore::Enabled(bool on) {
    set_enabled(on);
    OnEnabledCallback.raise(on);
}

// Stops the current behaviour, then starts the named one. An unknown name leaves the current one
// running; the active one's own name stops and restarts it.
void AICore::SwitchBehaviour(std::string_view behaviourName) {
    // By index: a starting behaviour's designer event may change the list.
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        const std::shared_ptr<AIBehaviour> found = behaviours[i];
        if (!found || found->GetName() != behaviourName) continue;
        const std::shared_ptr<AIBehaviour> was = activeBehaviour;
        if (was) was->Stop();
        if (AIReport::Observed())
            AIReport::Line(object().name() + " " + (was ? was->GetName() : std::string("none")) + " -> " +
                           found->GetName());
        // Set before Start, so that code run by the start event already sees the new behaviour as
        // active.
        activeBehaviour = found;
        found->Start();
        OnSwitchBehaviourCallback.raise(*found);
    }
}

int AICore::Find(std::string_view behaviourName) const {
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (behaviours[i] && behaviours[i]->GetName() == behaviourName) return static_cast<int>(i);
    return -1;
}

// Only stores the name, which is used at the first frame; it does not switch. An unknown name is
// logged and the old default stays.
void AICore::SetDefaultBehaviour(std::string behaviourName) {
    if (!ContainsBehaviour(behaviourName)) {
        engine::log::error("[AICore] '" + object().name() + "' has no behaviour '" + behaviourName +
                           "' to take as its default.");
        return;
    }
    defaultBehaviour = std::move(behaviourName);
}

void AICore::AddBehaviour(std::shared_ptr<AIBehaviour> behaviour, bool autoSwitch) {
    if (!behaviour) return;
    if (ContainsBehaviour(*behaviour)) {
        engine::log::warning("[AICore] '" + object().name() + "' already has a behaviour '" + behaviour->GetName() +
                             "'.");
        return;
    }
    // Initialised here, so that one added while the game runs has its core and agent when it first runs.
    behaviour->Initialize(*this);
    // Has to be in the list before the switch, which finds behaviours by name there.
    behaviours.push_back(behaviour);
    if (autoSwitch) SwitchBehaviour(behaviour->GetName());
}

bool AICore::RemoveBehaviour(std::string_view behaviourName, std::string_view nextBehaviour) {
    // The successor must be a different, existing behaviour, so that there is one to switch to
    // before the removal.
    if (behaviourName == nextBehaviour || !ContainsBehaviour(behaviourName) || !ContainsBehaviour(nextBehaviour))
        return false;
    const std::string removed(behaviourName); // the views may point into the behaviour about to go
    SwitchBehaviour(nextBehaviour);
    // Looked up after the switch, because a start event may have moved the entry or already
    // removed it.
    const int i = Find(removed);
    if (i < 0) return false;
    behaviours.erase(behaviours.begin() + i);
    return true;
}

// The pointer is not owning; it lasts only as long as something still holds the behaviour.
AIBehaviour* AICore::GetBehaviour(std::string_view behaviourName) const {
    const int i = Find(behaviourName);
    return i < 0 ? nullptr : behaviours[static_cast<std::size_t>(i)].get();
}

// Replaces the list entry only; if the old behaviour is active, it goes on running until the next
// switch.
void AICore::SetBehaviour(std::string_view behaviourName, const std::shared_ptr<AIBehaviour>& value) {
    for (auto& b : behaviours)
        if (b && b->GetName() == behaviourName) b = value;
}

AIBehaviour* AICore::GetBehaviour(int index) const {
    if (index < 0 || index >= GetBehaviourCount()) return nullptr;
    return behaviours[static_cast<std::size_t>(index)].get();
}

void AICore::SetBehaviour(int index, std::shared_ptr<AIBehaviour> value) {
    if (index < 0 || index >= GetBehaviourCount()) return;
    behaviours[static_cast<std::size_t>(index)] = std::move(value);
}

engine::vec3 AICore::GetVelocity() const {
    const engine::nav_agent* agent = navMeshAgent.get();
    return agent != nullptr ? agent->velocity() : engine::vec3{};
}

} // namespace TarvikFPSRuntime::AI
