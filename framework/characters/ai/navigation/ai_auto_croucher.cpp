/*
 * Casts for an obstacle overhead and turns each change of the answer into one callback. The
 * animator listens through the same callback list as outside listeners, added at creation. Both
 * flags flip before the callback is raised, so a listener that queries them sees the new state.
 */
#include "framework/characters/ai/navigation/ai_auto_croucher.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_queries.h"

namespace TarvikFPSRuntime::AI {

void AIAutoCroucher::on_create() {
    animator = object().get_component<engine::animator>();
    capsuleCollider = object().get_component<engine::capsule_collider>();
    OnCrouchCallback.add([this](bool crouching) {
        if (engine::animator* a = animator.get()) a->set_bool(crouchParameter.GetNameHash(), crouching);
    });
}

void AIAutoCroucher::CrouchHandler() {
    const engine::capsule_collider* capsule = capsuleCollider.get();
    if (capsule == nullptr) return;
    // A capsule of height 2 and radius 0.3 gives a reach of 1.1, so the sphere's top ends 1.4
    // above the centre.
    const float reach = capsule->height() * 0.5f + 0.1f;
    const engine::vec3 centre = transform().transform_point(capsule->centre());
    const bool blocked = engine::physics::sphere_cast(centre, capsule->radius(), engine::vec3::up(), reach,
                                                      {crouchObstacleLayer, engine::trigger_interaction::ignore});
    if (!isCrouching && blocked) {
        isCrouching = true;
        isCrouched = false;
        OnCrouchCallback.raise(true);
    } else if (isCrouching && !blocked) {
        isCrouching = false;
        isCrouched = true;
        OnCrouchCallback.raise(false);
    }
}

} // namespace TarvikFPSRuntime::AI
