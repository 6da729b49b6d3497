/*
 * Blends mapped bones towards the animator's goals, writing each result straight into the bone's
 * transform. apply handles the limb goals and then the look-at, and both end in move_toward, which
 * fills the per-bone records in moved_ that undo later reads. A bone that is not mapped is skipped
 * throughout.
 */
#include "engine/anim/ik_pose.h"

#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

constexpr std::size_t index_of(human_bone b) { return static_cast<std::size_t>(b); }

struct limb {
    ik_goal goal;
    human_bone bone;
};
constexpr std::array<limb, ik_goal_count> limbs{{{ik_goal::left_foot, human_bone::left_foot},
                                                 {ik_goal::right_foot, human_bone::right_foot},
                                                 {ik_goal::left_hand, human_bone::left_hand},
                                                 {ik_goal::right_hand, human_bone::right_hand}}};

} // namespace

void ik_pose::undo(const animator& a) {
    for (std::size_t i = 0; i < moved_.size(); ++i) {
        moved& m = moved_[i];
        if (!m.on) continue;
        // Cleared even when the bone is no longer mapped, so an old record cannot be restored onto
        // a bone mapped later.
        m.on = false;
        transform* t = a.bone_transform(static_cast<human_bone>(i));
        if (t == nullptr) continue;
        // Position and rotation are judged separately: a bone that something else has only turned
        // still gets its position back.
        if (t->local_position() == m.position) t->set_local_position(m.posed_position);
        if (t->local_rotation() == m.rotation) t->set_local_rotation(m.posed_rotation);
    }
}

void ik_pose::move_toward(const animator& a, human_bone bone, const vec3* position, float position_weight,
                          const quat* rotation, float rotation_weight) {
    transform* t = a.bone_transform(bone);
    if (t == nullptr) return;
    moved& m = moved_[index_of(bone)];
    // A bone already moved since the last undo keeps its first saved pose, so undo returns to the
    // state before all the moves.
    if (!m.on) {
        m.posed_position = t->local_position();
        m.posed_rotation = t->local_rotation();
    }
    if (position != nullptr) t->set_position(vec3::lerp(t->position(), *position, position_weight));
    if (rotation != nullptr) t->set_rotation(quat::slerp(t->rotation(), *rotation, rotation_weight));
    m.on = true;
    // Blending is done in world space but recorded in local space, so a parent that moves
    // afterwards does not make this bone look changed.
    m.position = t->local_position();
    m.rotation = t->local_rotation();
}

void ik_pose::look(const animator& a, human_bone bone, float weight, float clamp) {
    const transform* t = a.bone_transform(bone);
    if (t == nullptr || weight <= 0) return;
    const vec3 to = a.look_at_position() - t->position();
    // A point practically at the bone gives no direction to face.
    if (to.sqr_length() < 1e-10f) return;
    const quat posed = t->rotation();
    const quat facing = quat::look_rotation(to);
    // The limit applies before the weight: clamp 0.75 allows 45 degrees, and weight 0.5 then turns
    // half of that, at most 22.5.
    const quat wanted = quat::rotate_towards(posed, facing, 180.0f * (1.0f - mathf::clamp01(clamp)));
    move_toward(a, bone, nullptr, 0, &wanted, weight);
}

void ik_pose::apply(const animator& a) {
    for (const limb& l : limbs) {
        const float pw = a.ik_position_weight(l.goal);
        const float rw = a.ik_rotation_weight(l.goal);
        if (pw <= 0 && rw <= 0) continue;
        const vec3 p = a.ik_position(l.goal);
        const quat r = a.ik_rotation(l.goal);
        move_toward(a, l.bone, pw > 0 ? &p : nullptr, pw, rw > 0 ? &r : nullptr, rw);
    }
    const animator::look_at_weights& w = a.look_at();
    if (w.weight <= 0) return;
    // The torso turns first, so a head parented under it aims from the place and rotation it has
    // after that turn.
    look(a, a.bone_transform(human_bone::chest) != nullptr ? human_bone::chest : human_bone::spine, w.weight * w.body,
         w.clamp);
    look(a, human_bone::head, w.weight * w.head, w.clamp);
}

} // namespace engine
