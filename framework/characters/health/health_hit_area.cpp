/*
 * Forwards hits on one body zone to a shared root health, spending the zone's own protection
 * first. Health and life are read from the root through a handle, so the zone keeps no health
 * itself.
 */
#include "framework/characters/health/health_hit_area.h"

#include <climits>

namespace TarvikFPSRuntime {

namespace {
int HeldToInt(long long v) { return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v)); }
} // namespace

int HealthHitArea::GetHealth() const {
    const HealthComponent* root = rootHealthComponent.get();
    return root != nullptr ? root->GetHealth() : 0;
}

bool HealthHitArea::IsAlive() const {
    const HealthComponent* root = rootHealthComponent.get();
    return root != nullptr && root->IsAlive();
}

void HealthHitArea::TakeDamage(int amount) {
    HealthComponent* root = rootHealthComponent.get();
    if (root == nullptr) return;
    // Widened before negating, because the lowest int has no positive int counterpart.
    const long long a = amount < 0 ? -static_cast<long long>(amount) : static_cast<long long>(amount);
    if (protection > 0) {
        const long long left = static_cast<long long>(protection) - a;
        if (left >= 0) {
            protection = static_cast<int>(left);
            // The root is still told of an absorbed hit, with 0 damage, so an ObjectHealth root
            // raises its damage callbacks.
            root->TakeDamage(0);
        } else {
            // With protection 25, a hit of 40 leaves -15: the pool drops to 0 and the root takes
            // 15. A following hit of 10 with multiplier 5 passes on 15.
            protection = 0;
            root->TakeDamage(HeldToInt(-left));
        }
    } else if (protection == 0) {
        root->TakeDamage(HeldToInt(a + multiplier));
    }
}

} // namespace TarvikFPSRuntime
