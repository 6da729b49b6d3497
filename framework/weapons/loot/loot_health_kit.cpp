/*
 * Heals the looter through its health component. The component is fetched when the looter starts
 * looking; its handle decides availability and takes the healing until a look-away or a finished
 * loot clears it.
 */
#include "framework/weapons/loot/loot_health_kit.h"

#include <algorithm>
#include <climits>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/characters/health/object_health.h"
#include "framework/weapons/loot/loot_report.h"

namespace TarvikFPSRuntime {

void LootHealthKit::OnBecomeVisible(engine::transform* target) {
    objectHealth = target != nullptr ? target->object().get_component<ObjectHealth>() : nullptr;
}

void LootHealthKit::OnBecomeInVisible() { objectHealth = nullptr; }

void LootHealthKit::AfterLoot() { objectHealth = nullptr; }

bool LootHealthKit::AvailableToLoot() {
    const ObjectHealth* health = objectHealth.get();
    // A looter without a health component is refused like one at full health.
    return health != nullptr && health->GetHealth() < health->GetMaxHealth();
}

void LootHealthKit::OnLoot(engine::transform* /*target*/) {
    ObjectHealth* health = objectHealth.get();
    if (health == nullptr) return;
    // Kept to report the real gain: at 80 of 100 with healthPoint 100 the sum is 180, the health
    // clamps it to 100 and the line shows 20.
    const int before = health->GetHealth();
    if (maximaze) {
        health->SetHealth(health->GetMaxHealth());
    } else {
        // The sum in 64 bits, held to the int range: the health clamps the rest.
        const long long sum = static_cast<long long>(before) + healthPoint;
        health->SetHealth(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
    }
    if (LootReport::Observed())
        LootReport::Line(object().name() + " health " + std::to_string(health->GetHealth() - before) + " health " +
                         std::to_string(health->GetHealth()));
}

} // namespace TarvikFPSRuntime
