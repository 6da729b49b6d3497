/*
 * Feeds the animator's IK pass with hand goals and elbow hints taken from target transforms. Each
 * pass either writes full weights and poses for the targets present or zeroes all the weights.
 */
#include "missions/IkContolAdjust.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"

namespace {

void hand(engine::animator& a, engine::ik_goal goal, const engine::handle<engine::transform>& target) {
    const engine::transform* t = target.get();
    // Returning before the weights are written is what leaves a goal without a target at its
    // earlier weight.
    if (t == nullptr) return;
    a.set_ik_position_weight(goal, 1);
    a.set_ik_rotation_weight(goal, 1);
    a.set_ik_position(goal, t->position());
    a.set_ik_rotation(goal, t->rotation());
}

// Hints take a position and one weight but no rotation: they steer the bend, while the hand goal
// fixes the end pose.
void elbow(engine::animator& a, engine::ik_hint hint, const engine::handle<engine::transform>& target) {
    const engine::transform* t = target.get();
    if (t == nullptr) return;
    a.set_ik_hint_position_weight(hint, 1);
    a.set_ik_hint_position(hint, t->position());
}

} // namespace

void IkContolAdjust::on_create() { animator = object().get_component<engine::animator>(); }

void IkContolAdjust::on_ik(int /*layer*/) {
    engine::animator* a = animator.get();
    if (a == nullptr) return;
    // Weights stay as last set, so switching off needs explicit zeros; merely skipping the calls
    // would leave the hands held.
    if (!useIK) {
        for (engine::ik_goal g : {engine::ik_goal::left_hand, engine::ik_goal::right_hand}) {
            a->set_ik_position_weight(g, 0);
            a->set_ik_rotation_weight(g, 0);
        }
        a->set_ik_hint_position_weight(engine::ik_hint::left_elbow, 0);
        a->set_ik_hint_position_weight(engine::ik_hint::right_elbow, 0);
        return;
    }
    hand(*a, engine::ik_goal::left_hand, leftHandTarget);
    hand(*a, engine::ik_goal::right_hand, rightHandTarget);
    elbow(*a, engine::ik_hint::left_elbow, leftElbowTarget);
    elbow(*a, engine::ik_hint::right_elbow, rightElbowTarget);
}
