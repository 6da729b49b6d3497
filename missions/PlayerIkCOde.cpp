/*
 * Feeds an animator's hand and foot goals in two rounds per IK call: all weights first, then the
 * poses of the targets that exist.
 */
#include "missions/PlayerIkCOde.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"

namespace {

void pin(engine::animator& a, engine::ik_goal goal, float weight) {
    a.set_ik_position_weight(goal, weight);
    a.set_ik_rotation_weight(goal, weight);
}

// An empty target sets no position or rotation for its goal, although pin has already set the
// goal's weight.
void follow(engine::animator& a, engine::ik_goal goal, const engine::handle<engine::transform>& target) {
    if (const engine::transform* t = target.get()) {
        a.set_ik_position(goal, t->position());
        a.set_ik_rotation(goal, t->rotation());
    }
}

} // namespace

void PlayerIkCOde::on_first_frame() { animator = object().get_component<engine::animator>(); }

void PlayerIkCOde::on_ik(int /*layer*/) {
    engine::animator* a = animator.get();
    // Covers an object without an animator and an IK pass that comes before on_first_frame has
    // looked it up.
    if (a == nullptr) return;
    pin(*a, engine::ik_goal::left_hand, leftHandWeight);
    pin(*a, engine::ik_goal::right_hand, rightHandWeight);
    pin(*a, engine::ik_goal::left_foot, leftFootWeight);
    pin(*a, engine::ik_goal::right_foot, rightFootWeight);
    follow(*a, engine::ik_goal::left_hand, leftHand);
    follow(*a, engine::ik_goal::right_hand, rightHand);
    follow(*a, engine::ik_goal::left_foot, leftFoot);
    follow(*a, engine::ik_goal::right_foot, rightFoot);
}
