#pragma once
// The animator's IK goals and look-at, applied to its humanoid bones at the end of each IK pass (after every
// component's on_ik), so that later steps read the adjusted pose:
//   - a foot or hand goal with a position weight w > 0 moves the mapped foot or hand bone that fraction of the way
//     to the goal's position (w = 1: onto it); a rotation weight turns it that fraction toward the goal's rotation.
//     The limb's other bones stay as posed (no chain solving);
//   - a look-at weight w > 0 turns the head toward the look-at point by w x the head weight, and the chest (or
//     the spine without one) by w x the body weight; the turn of each is held to 180 x (1 - clamp) degrees from its
//     posed rotation (clamp 0: free, 0.5: up to 90, 1: not at all). Eyes have no bones and are not turned.
// Each frame, before the animator poses anything, the bones the pass moved the frame before are put back where
// they were posed, unless something else has moved them since; so an animator without a controller (whose bones
// nothing re-poses) does not pile one frame's IK onto the next.
#include <array>

#include "engine/anim/humanoid.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"

namespace engine {

class animator;

class ik_pose {
public:
    void undo(const animator& a);
    void apply(const animator& a);

private:
    struct moved {
        bool on = false;
        vec3 posed_position; // local pose before the pass
        quat posed_rotation;
        vec3 position; // local pose the pass left
        quat rotation;
    };
    void move_toward(const animator& a, human_bone bone, const vec3* position, float position_weight,
                     const quat* rotation, float rotation_weight);
    void look(const animator& a, human_bone bone, float weight, float clamp);

    std::array<moved, human_bone_count> moved_{};
};

} // namespace engine
