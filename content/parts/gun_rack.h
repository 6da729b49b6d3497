#pragma once
// The guns of the first-person player templates: every template's rack holds each gun of the table (a gun looted
// from the world comes up in the hunter's hands), the template's own gun (its template name "Player_<gun>") in slot 1
// and the sidearm pistol in slot 2, and the grenades on their slot keys (content/data/grenades.h), under the camera,
// with their magazines, reserves, reloads, recoil and spent shells from stable pools, their crosshairs or scope and
// their quick actions. The guns' items are the scene's, one per row, each with the drop object its gun becomes when
// dropped or swapped: a "<gun> Drop" that lies where it lands, lootable back with the loot button.
#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "content/data/guns.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace TarvikFPSRuntime {
class DecalMapping;
class WeaponItem;
} // namespace TarvikFPSRuntime

namespace content {

using gun_items = std::array<std::shared_ptr<TarvikFPSRuntime::WeaponItem>, guns.size()>;

// The guns' items of a scene, in the table's order, with their drop templates.
gun_items make_gun_items(engine::world& w);
// The item of the gun of that name, or null.
std::shared_ptr<TarvikFPSRuntime::WeaponItem> item_of(const gun_items& items, std::string_view name);

// One gun of the table (content/data/guns.h), by name: the player's weapon object under
// container, switched off (the inventory brings it up); its hits leave no marks.
engine::scene_object& make_gun(engine::world& w, engine::scene_object& container, std::string_view name);

// Arms each player template (named "Player_<gun>") with the rack of guns and an inventory that brings its own gun
// up at the first frame. The guns' hits leave the scene's impact decals (content/parts/impact_decals.h).
void arm_player_templates(engine::world& w, std::span<const engine::handle<engine::scene_object>> players,
                          const gun_items& items, std::shared_ptr<TarvikFPSRuntime::DecalMapping> decals);

} // namespace content
