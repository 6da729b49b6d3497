#pragma once
// A character's sight. While switched on it searches every updateRate seconds of game time (the first search one
// interval after it is switched on, at the rate in force then): the solid colliders on targetMask within
// viewRadius of the character's position, in collider creation order, each kept when (with onlyAlive) its object
// carries a health that is alive, it lies strictly within half of viewAngle of the character's forward direction,
// and a ray from the eye (viewOffset above the character) to the same height above it hits nothing on
// obstacleMask. Kept targets are listed in the order found, once per collider.
// OnFindTargetsCallback is raised when the first target comes into view after none were, OnLostTargetsCallback
// after a search that ends empty while targets were in view: the two alternate. The list keeps the last search's
// result while the component is off. It switches on and off with the AICore on its object.
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"
#include "framework/characters/owned_coroutine.h"

namespace engine {
class collider;
}

namespace TarvikFPSRuntime::AI {

class AIFieldOfView : public engine::component_of<AIFieldOfView> {
public:
    using Targets = std::vector<engine::handle<engine::transform>>;
    using Callback = engine::callback_list<>;

    AIFieldOfView() = default;
    // Designer data and the last search's list; the routine and listeners are made again for the copy.
    AIFieldOfView(const AIFieldOfView& other);

    void on_create() override;
    void on_activate() override;
    void on_deactivate() override;
    virtual void SearchTargetProcessing();

    const Targets& GetVisibleTargets() const { return VisibleTargets; }
    // Null outside the list, or for a target destroyed since the search.
    engine::transform* GetVisibleTarget(int index) const;
    int GetVisibleTargetCount() const { return static_cast<int>(VisibleTargets.size()); }
    bool HasVisibleTargets() const { return GetVisibleTargetCount() > 0; }

    int GetTargetMask() const { return targetMask; }
    void SetTargetMask(int value) { targetMask = value; }
    int GetObstacleMask() const { return obstacleMask; }
    void SetObstacleMask(int value) { obstacleMask = value; }
    float GetViewRadius() const { return viewRadius; }
    void SetViewRadius(float value) { viewRadius = value; }
    float GetViewAngle() const { return viewAngle; }
    void SetViewAngle(float value) { viewAngle = value; }
    float GetViewOffset() const { return viewOffset; }
    void SetViewOffset(float value) { viewOffset = value; }
    float GetUpdateRate() const { return updateRate; }
    void SetUpdateRate(float value) { updateRate = value; }
    bool OnlyAlive() const { return onlyAlive; }
    void OnlyAlive(bool value) { onlyAlive = value; }
    bool IsFindedTargets() const { return isFindedTargets; }

    Callback::token AddOnFindTargetsCallback(Callback::function f) { return OnFindTargetsCallback.add(std::move(f)); }
    void RemoveOnFindTargetsCallback(Callback::token t) { OnFindTargetsCallback.remove(t); }
    Callback::token AddOnLostTargetsCallback(Callback::function f) { return OnLostTargetsCallback.add(std::move(f)); }
    void RemoveOnLostTargetsCallback(Callback::token t) { OnLostTargetsCallback.remove(t); }

    // Designer data.
    int targetMask = engine::no_layers;
    int obstacleMask = engine::no_layers;
    float viewRadius = 10; // metres
    float viewAngle = 120; // degrees, the cone's full opening
    float viewOffset = 1;  // metres of the eye above the character and of the aim point above a target
    bool onlyAlive = true;
    float updateRate = 0.2f; // seconds between searches

private:
    engine::routine SearchLoop(float rate);

    Targets VisibleTargets;
    OwnedCoroutine<float> searchCoroutine;
    bool isFindedTargets = false;
    Callback OnFindTargetsCallback;
    Callback OnLostTargetsCallback;
    std::vector<engine::collider*> found; // scratch of each search
};

} // namespace TarvikFPSRuntime::AI
