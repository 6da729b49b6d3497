#pragma once
// Pins an animated character's hands and feet to target transforms in the animator's IK pass: every goal gets its
// weight (position and rotation), and each goal with a target takes the target's position and rotation.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class animator;
}

class PlayerIkCOde : public engine::component_of<PlayerIkCOde> {
public:
    engine::handle<engine::transform> leftHand, rightHand, leftFoot, rightFoot; // each may be empty
    float leftHandWeight = 1, rightHandWeight = 1, leftFootWeight = 1, rightFootWeight = 1;
    engine::handle<engine::animator> animator;

    void on_first_frame() override;
    void on_ik(int layer) override;
};
