/*
 * Holds the stateless steps of an attack: drawing an accuracy, turning, aiming, striking and
 * playing a state. Nothing is kept between calls, so what a step needs comes in through its
 * arguments. AimDirection yields a direction of the kind Hit takes, and Hit alone touches the
 * object struck.
 */
#include "framework/characters/ai/behaviours/combat_steps.h"

#include "engine/app/random.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/ray_hit.h"
#include "engine/physics/rigid_body.h"
#include "framework/characters/health/character_health.h"
#include "framework/core/utility/a_math.h"
#include "framework/core/utility/tarvik_extension.h"
#include "framework/weapons/decals/decal.h"

namespace TarvikFPSRuntime::AI {

float CombatSteps::RandomAccuracy(float accuracy, float accuracyLimit) {
    return AMath::AllocatePart(engine::random::range(accuracyLimit, accuracy), 100);
}

void CombatSteps::Face(engine::transform& self, const engine::transform& target, float rotateSpeed) {
    // LookAt may tilt the body toward a higher or lower target, so the X rotation is set to 0
    // after it; the other way round the tilt would remain.
    TarvikExtension::LookAt(self, target, rotateSpeed);
    TarvikExtension::FreezeRotation(self, TarvikExtension::Axis::X, 0);
}

engine::vec3 CombatSteps::AimDirection(engine::vec3 origin, engine::vec3 aimPoint, float accuracy) {
    const engine::vec3 d = aimPoint - origin;
    // Accuracy 0.75 gives s = 0.5, so a d.x of 3 is drawn between 2.5 and 3.5; accuracy 1 gives s
    // = 0 and no spread. The result is not normalised.
    const float s = (1 - accuracy) * 2;
    const float x = engine::random::range(d.x - s, d.x + s);
    const float y = engine::random::range(d.y - s, d.y + s);
    return {x, y, d.z};
}

void CombatSteps::Hit(const engine::transform& origin, engine::vec3 direction, float range, int cullingLayer,
                      const Strike& strike) {
    engine::ray_hit hit;
    if (!engine::physics::ray_cast(origin.position(), direction, hit, range,
                                   {cullingLayer, engine::trigger_interaction::ignore}))
        return;
    if (!strike.armed) return;
    // The decal comes before the damage, which may destroy the object that the hit refers to.
    if (strike.decals != nullptr) Decal::Spawn(strike.decals, hit);
    engine::scene_object& struck = hit.transform->object();
    if (CharacterHealth* health = struck.get_component<CharacterHealth>()) health->TakeDamage(strike.damage);
    // The damage may have destroyed it; a rigid body still there is pushed.
    if (!struck.destroyed())
        if (engine::rigid_body* body = struck.get_component<engine::rigid_body>())
            body->add_impulse(origin.forward() * strike.impulse);
}

void CombatSteps::PlayState(engine::animator* animator, const AnimatorValue& state) {
    if (animator != nullptr) animator->play_in_fixed_time(state.GetNameHash(), StateLayer, StateStart);
}

} // namespace TarvikFPSRuntime::AI
