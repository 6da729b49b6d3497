#pragma once
// A reload one bullet at a time: the start animation and startTime, then per missing bullet (while the reserve
// lasts) the iteration animation and iterationTime before the bullet moves, then the end animation and endTime.
// A reload cut short keeps the bullets already moved.
#include "engine/core/handle.h"
#include "framework/core/values/animator_state.h"
#include "framework/weapons/ammo/weapon_reload_system.h"

namespace TarvikFPSRuntime {

class WeaponSequentialReloadSystem : public engine::component_of<WeaponSequentialReloadSystem, WeaponReloadSystem> {
public:
    void on_create() override;
    engine::routine ReloadProcessing() override;

    Token AddOnIterationReloadCallback(Callback callback) { return OnIterationReloadCallback.add(std::move(callback)); }
    void RemoveOnIterationReloadCallback(Token token) { OnIterationReloadCallback.remove(token); }

    float GetStartTime() const { return startTime; }
    void SetStartTime(float value) { startTime = value; }
    float GetIterationTime() const { return iterationTime; }
    void SetIterationTime(float value) { iterationTime = value; }
    float GetEndTime() const { return endTime; }
    void SetEndTime(float value) { endTime = value; }
    const AnimatorState& GetStartState() const { return startState; }
    void SetStartState(AnimatorState value) { startState = std::move(value); }
    const AnimatorState& GetIterationState() const { return iterationState; }
    void SetIterationState(AnimatorState value) { iterationState = std::move(value); }
    const AnimatorState& GetEndState() const { return endState; }
    void SetEndState(AnimatorState value) { endState = std::move(value); }

    float startTime = 1;         // seconds
    float iterationTime = 1.25f; // seconds per bullet
    float endTime = 1;           // seconds
    AnimatorState startState = "Start Reload";
    AnimatorState iterationState = "Iteration Reload";
    AnimatorState endState = "End Reload";

private:
    void CrossFade(const AnimatorState& state);

    engine::handle<engine::animator> animator;
    engine::callback_list<> OnIterationReloadCallback;
};

} // namespace TarvikFPSRuntime
