/*
 * Eases a look point and a look weight toward their goals in each IK pass and hands both to the
 * animator. Creation and a change of head restart both points in front of the head, and on_ik
 * carries them on from pass to pass.
 */
#include "framework/characters/ai/perception/ai_look_at.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"

namespace TarvikFPSRuntime::AI {

void AILookAt::on_create() {
    animator = object().get_component<engine::animator>();
    ResetPoints();
}

void AILookAt::SetHead(engine::transform* value) {
    head = value;
    ResetPoints();
}

void AILookAt::ResetPoints() {
    const engine::transform* h = head.get();
    if (h == nullptr) return;
    lookAtTargetPosition = h->position() + transform().forward();
    lookAtPosition = lookAtTargetPosition;
}

void AILookAt::on_ik(int /*layer*/) {
    const engine::transform* h = head.get();
    if (h == nullptr) return;
    const float dt = engine::time().delta;
    const engine::vec3 at = h->position();
    lookAtTargetPosition.y = at.y;
    // The turn is made on offsets from the head, so the point swings around it; a dt of 0.02 s
    // allows about 0.126 rad, or 7.2 degrees.
    const engine::vec3 turned = engine::vec3::rotate_towards(lookAtPosition - at, lookAtTargetPosition - at,
                                                             dt * TurnRate, engine::mathf::infinity);
    lookAtPosition = at + turned;
    const float target = looking ? 1.0f : 0.0f;
    const float time = target > lookAtWeight ? lookAtHeatTime : lookAtCoolTime;
    // A time of 0 or less jumps at once.
    const float step = time > 0 ? dt / time : engine::mathf::infinity;
    // With a time of 0.2 s and a dt of 0.02 s the step is 0.1, so a full rise takes ten passes.
    lookAtWeight = engine::mathf::move_towards(lookAtWeight, target, step);
    if (engine::animator* a = animator.get()) {
        a->set_look_at_weight(lookAtWeight, 0.2f, 0.5f, 0.7f, 0.5f);
        a->set_look_at_position(lookAtPosition);
    }
}

} // namespace TarvikFPSRuntime::AI
