/*
 * Mirrors a body's animation without any smoothing of its own. Movement values come from the
 * target, while the two states come from a controller handle that is filled from the target on the
 * first frame.
 */
#pragma once
// Copies a RemoteBody's four animator parameters, under the target's names, onto a second animator each frame.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "framework/characters/controller/fp_controller.h"
#include "framework/characters/ik/remote_body.h"

namespace TarvikFPSRuntime {

class RemoteBodyDuplicator : public engine::component_of<RemoteBodyDuplicator> {
public:
    void on_create() override;
    void on_first_frame() override;
    void on_frame() override { ParametersProcessing(); }

    // Does nothing while the target or the animator is missing, so the animator then keeps its
    // last parameters.
    virtual void ParametersProcessing();

    RemoteBody* GetRemoteBodyTarget() const { return target.get(); }
    void SetRemoteBodyTarget(RemoteBody* value) { target = value; }
    engine::animator* GetAnimator() const { return animator.get(); }
    // on_create looks the animator up on this object and overwrites the handle, so a different one
    // has to be set after that.
    void SetAnimator(engine::animator* value) { animator = value; }
    FPController* GetController() const { return controller.get(); }
    void SetController(FPController* value) { controller = value; }

    // Designer data.
    engine::handle<RemoteBody> target;

private:
    engine::handle<engine::animator> animator;
    engine::handle<FPController> controller;
};

} // namespace TarvikFPSRuntime
