/*
 * Fills in the unlock counters and mode flags that the settings store does not have yet.
 */
#include "shell/first_start.h"

#include <string>
#include <string_view>

#include "engine/store/active_store.h"
#include "shell/store_keys.h"

namespace {

constexpr int transport_unlocked = 99; // every transport level open
constexpr int parking_unlocked = 49;   // every parking level open

// Tests for presence, not for the value, so a stored 0 counts as set and is kept.
void seed(engine::key_value_store& store, std::string_view key, int value) {
    if (!store.has_key(key)) store.set_int(key, value);
}

} // namespace

void seed_first_start(engine::key_value_store& store) {
    using namespace store_keys;
    for (std::string_view key :
         {UnlockedLevels, UnlockedLevelsBike, UnlockedLevels_limo, UnlockedLevels_formula, UnlockedLevels_monster})
        seed(store, key, transport_unlocked);
    seed(store, UnlockedLevelsParking, parking_unlocked);
    seed(store, UnlockedLevelsBikeParking, parking_unlocked);
    // The index is appended to the prefix, so k = 0 writes "Mode_Unlocked0"; raising
    // mode_flag_count seeds the added flags on the next start.
    for (int k = 0; k < mode_flag_count; ++k) seed(store, std::string(Mode_Unlocked) + std::to_string(k), 1);
}

void seed_first_start() { seed_first_start(engine::settings()); }
