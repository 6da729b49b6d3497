/*
 * Subscribes to the hit event of the ray gun on its own object and spawns a decal for each
 * reported hit.
 */
#include "content/glue/hit_decals.h"

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "framework/weapons/decals/decal.h"
#include "framework/weapons/shooting/weapon_ray_shooting_system.h"

namespace content {

void hit_decals::on_create() {
    const engine::handle<TarvikFPSRuntime::WeaponRayShootingSystem> gun =
        object().get_component<TarvikFPSRuntime::WeaponRayShootingSystem>();
    if (!gun) {
        engine::log::warning("impact decals: '" + object().name() + "' is no ray gun; its hits leave no marks");
        return;
    }
    // The listener keeps a handle, not a pointer, so a destroyed gun reads as null. The bullet
    // item is looked up at each hit, so a changed one takes effect.
    gun->GetOnFireHitEvent().add_listener([gun](const engine::ray_hit& hit) {
        const TarvikFPSRuntime::WeaponRayShootingSystem* g = gun.get();
        if (g == nullptr || !g->bulletItem) return;
        TarvikFPSRuntime::Decal::Spawn(g->bulletItem->decalMapping.get(), hit);
    });
}

} // namespace content
