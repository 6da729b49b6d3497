/*
 * Plugs the supply rule into the delayed respawn logic: Execute() reports that a respawn is due
 * while the stand exists but holds no loot, the two OnBefore hooks show and hide the HUD message,
 * and ActivateObject() puts the new supply in place. Stocked() is the shared test behind both the
 * decision and the refill.
 */
#include "content/glue/supply_restock.h"

#include <algorithm>

#include "engine/core/world.h"
#include "framework/core/utility/text_format.h"
#include "framework/weapons/loot/loot_object_base.h"

void supply_restock::Initialize(engine::transform* target_,
                                std::shared_ptr<TarvikFPSRuntime::SpawnSettings> spawnSettings_,
                                TarvikFPSRuntime::RespawnHandler* respawnHandler_) {
    DelayedRespawnLogic::Initialize(target_, std::move(spawnSettings_), respawnHandler_);
    // The copy constructor does not carry hudManager over, so each copy finds its own here.
    hudManager = engine::world::current().find_object_of_type<TarvikFPSRuntime::UI::HUDManager>(true);
}

bool supply_restock::Stocked() const {
    const engine::transform* stand = target.get();
    return stand != nullptr &&
           stand->object().get_component_in_children<TarvikFPSRuntime::LootObjectBase>(true) != nullptr;
}

bool supply_restock::Execute() { return target.get() != nullptr && !Stocked(); }

void supply_restock::ActivateObject() {
    DelayedRespawnLogic::ActivateObject();
    engine::transform* stand = target.get();
    const engine::scene_object* fresh = supply.get();
    // Checked again after the base step, so a stand that already has loot gets no second one.
    if (stand == nullptr || fresh == nullptr || Stocked()) return;
    engine::world::current().instantiate(*fresh, stand->position(), stand->rotation(), &stand->object());
}

void supply_restock::OnBeforeSpawnDelay(float remainingTime) {
    // A remaining time of -0.02 is clamped and shows as 0.00.
    if (auto* hud = hudManager.get())
        hud->GetElements().DisplayMessage(
            TarvikFPSRuntime::FormatText(displayFormat,
                                         TarvikFPSRuntime::FormatNumber(std::max(0.0f, remainingTime), timeFormat)),
            nullptr);
}

void supply_restock::OnBeforeActivate() {
    if (auto* hud = hudManager.get()) hud->GetElements().HideMessage();
}
