/*
 * A routine started on activation runs Search at intervals and turns what the ray meets into Loot
 * calls on the objects and find or lost events for listeners, the HUD among them. Two pieces of
 * state carry over between passes: inSight is the engaged object, found is whether listeners were
 * last told of a find. They are separate because an engaged object can be destroyed between
 * passes: inSight then reads null, yet found still lets the lost event go out.
 */
#include "framework/weapons/loot/loot_object_system.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/ray_hit.h"
#include "framework/weapons/loot/loot_object_base.h"

namespace TarvikFPSRuntime {

void LootObjectSystem::on_create() {
    lootObjectSearch.Make(*this);
    inSight = nullptr;
    found = false;
    // The manager is looked up at each raise, so one set or destroyed after creation is handled.
    OnLootObjectFindCallback.add([this](LootObjectBase* loot) {
        if (UI::HUDManager* hud = hudManager.get()) hud->GetElements().DisplayMessage(loot->GetLootMessage(), nullptr);
    });
    OnLootObjectLostCallback.add([this] {
        if (UI::HUDManager* hud = hudManager.get()) hud->GetElements().HideMessage();
    });
}

void LootObjectSystem::on_activate() {
    if (lootObjectSearch.Made()) lootObjectSearch->Start([this] { return SearchLootObject(); });
}

void LootObjectSystem::on_deactivate() { lootObjectSearch.Stop(); }

engine::routine LootObjectSystem::SearchLootObject() {
    if (!searchPoint) searchPoint = transform();
    while (true) {
        Search();
        co_await engine::wait_seconds{searchRate};
    }
}

void LootObjectSystem::Search() {
    LootObjectBase* loot = nullptr;
    // Without a search point loot stays null, and the pass ends as a loss.
    if (const engine::transform* point = searchPoint.get()) {
        engine::ray_hit hit;
        if (engine::physics::ray_cast(point->position(), point->forward(), hit, searchDistance,
                                      {.layer_mask = cullingLayer, .triggers = engine::trigger_interaction::ignore}) &&
            hit.transform != nullptr)
            loot = hit.transform->object().get_component<LootObjectBase>();
    }
    // An engaged object that becomes disabled is released on the next pass, even while the ray
    // still hits it.
    if (loot != nullptr && loot->IsEnabled()) {
        if (LootObjectBase* previous = inSight.get(); previous != loot) {
            if (previous != nullptr) previous->Loot(nullptr);
            loot->Loot(&transform());
            inSight = loot;
        }
        if (!found) {
            OnLootObjectFindCallback.raise(loot);
            found = true;
        }
        return;
    }
    if (LootObjectBase* previous = inSight.get()) {
        previous->Loot(nullptr);
        inSight = nullptr;
    }
    if (found) {
        OnLootObjectLostCallback.raise();
        found = false;
    }
}

} // namespace TarvikFPSRuntime
