#pragma once
// Puts an animated character's hands on target transforms and bends its elbows toward hint targets in the
// animator's IK pass. With useIK off both hands and elbows are released to the animation, targets or not; goals
// and hints without a target keep whatever weight they had.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class animator;
}

class IkContolAdjust : public engine::component_of<IkContolAdjust> {
public:
    engine::handle<engine::transform> leftHandTarget, rightHandTarget, leftElbowTarget, rightElbowTarget;
    bool useIK = true;
    engine::handle<engine::animator> animator;

    void on_create() override;
    void on_ik(int layer) override;
};
