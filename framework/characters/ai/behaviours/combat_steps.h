#pragma once
// The steps both combat behaviours share:
//   - RandomAccuracy: a uniform value between the limit and the accuracy (both included), to 0.01;
//   - Face: one smoothed turn toward the target (rotateSpeed x frame time of the way), kept upright;
//   - AimDirection: from the origin o toward the aim point p, d = p - o, with each of x and y drawn within
//     (1 - accuracy) x 2 of d's own (world axes; z kept);
//   - Hit: a ray from o along that direction, `range` long, against the culling mask, ignoring triggers; on a hit a
//     decal for the surface, the damage to a character health on the object hit and a push of impulse along the
//     origin's forward direction to a rigid body on it;
//   - PlayState: the animator state on layer 1, starting 0.1 s into it.
#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/math/vec3.h"
#include "framework/core/values/animator_value.h"

namespace TarvikFPSRuntime {
class DecalMapping;
}

namespace TarvikFPSRuntime::AI {

class CombatSteps {
public:
    CombatSteps() = delete;

    static constexpr int StateLayer = 1;
    static constexpr float StateStart = 0.1f; // seconds into the state

    struct Strike {
        const DecalMapping* decals = nullptr; // none: no decal
        int damage = 0;
        float impulse = 0;
        bool armed = true; // false: the ray hits but does nothing (a shot without a bullet item)
    };

    static float RandomAccuracy(float accuracy, float accuracyLimit);
    static void Face(engine::transform& self, const engine::transform& target, float rotateSpeed);
    static engine::vec3 AimDirection(engine::vec3 origin, engine::vec3 aimPoint, float accuracy);
    static void Hit(const engine::transform& origin, engine::vec3 direction, float range, int cullingLayer,
                    const Strike& strike);
    static void PlayState(engine::animator* animator, const AnimatorValue& state);
};

} // namespace TarvikFPSRuntime::AI
