#include "content/parts/player_glue.h"

#include "content/parts/camp_supplies.h"
#include "content/parts/hunt_herds.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "framework/core/values/layer_names.h"
#include "framework/core/values/lnc.h"
#include "framework/weapons/inventory/weapon_identifier.h"
#include "missions/GameController.h"
#include "missions/GunsAdd.h"

namespace content {

void add_player_glue(GameController& game) {
    // The herd walks by the hunter, not through him: animals and the walking player do not push each other (the
    // guns' rays and the animals' strikes are queries, which still meet both).
    const int player_layer = TarvikFPSRuntime::LayerNames::NameToLayer("Player");
    engine::physics_world& physics = engine::physics_world::ensure();
    physics.set_layers_collide(enemy_layer, player_layer, false);
    // The guns and their spent shells (the "Weapon" layer) fly about the hunter's own body without striking it.
    physics.set_layers_collide(TarvikFPSRuntime::LayerNames::NameToLayer(TarvikFPSRuntime::LNC::Weapon), player_layer,
                               false);
    // Nor do the pick-ups lying about: he walks through them, they are looted by sight.
    physics.set_layers_collide(pickup_layer, player_layer, false);
    for (const auto& t : game.Playerprefabs) {
        engine::scene_object* player = t.get();
        if (player == nullptr) continue;
        player->set_tag("Player"); // what the animals' strikes look for
        auto& glue = player->add_component<GunsAdd>();
        if (engine::scene_object* eye = player->find_child("CameraPivot/PlayerCamera"))
            glue.MainCamera = eye->get_component<engine::camera>();
        // The template's own gun: the first weapon its rack holds.
        if (auto* gun = player->get_component_in_children<TarvikFPSRuntime::WeaponIdentifier>(true))
            glue.weaponItem = gun->item;
    }
}

} // namespace content
