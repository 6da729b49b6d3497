#pragma once
// Crouches the character under low obstacles. Every physics step a sphere of the capsule's radius is cast
// upward from the capsule's centre, half its height plus 0.1 m, against crouchObstacleLayer, ignoring triggers:
// a standing character that finds something crouches, a crouching one that finds nothing stands, and each change
// raises OnCrouchCallback once (true: crouching), which sets the animator's crouch flag. The capsule keeps its
// height. Without a capsule nothing is tested.
#include "engine/anim/animator.h"
#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"
#include "framework/core/values/animator_value.h"

namespace TarvikFPSRuntime::AI {

class AIAutoCroucher : public engine::component_of<AIAutoCroucher> {
public:
    using CrouchCallback = engine::callback_list<bool>;

    void on_create() override;
    void on_physics_step() override { CrouchHandler(); }
    virtual void CrouchHandler();

    bool IsCrouching() const { return isCrouching; }
    // Standing, free to crouch: the opposite of IsCrouching.
    bool IsCrouched() const { return isCrouched; }

    CrouchCallback::token AddOnCrouchCallback(CrouchCallback::function f) { return OnCrouchCallback.add(f); }
    void RemoveOnCrouchCallback(CrouchCallback::token t) { OnCrouchCallback.remove(t); }

    // Designer data.
    AnimatorValue crouchParameter{"IsCrouching"};
    int crouchObstacleLayer = engine::all_layers;

private:
    engine::handle<engine::animator> animator;
    engine::handle<engine::capsule_collider> capsuleCollider;
    bool isCrouching = false;
    bool isCrouched = true;
    CrouchCallback OnCrouchCallback;
};

} // namespace TarvikFPSRuntime::AI
