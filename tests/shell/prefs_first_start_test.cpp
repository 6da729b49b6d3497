// The first start's entitlements: every vehicle mode and level open.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/memory_store.h"
#include "shell/first_start.h"
#include "shell/store_keys.h"

namespace {

// Starts from an empty store, so the values and the number of entries come from the seeding alone.
TEST(first_start, an_empty_store_gets_the_unlock_counters_and_mode_flags) {
    engine::memory_store store;
    seed_first_start(store);
    for (const char* key : {"UnlockedLevels", "UnlockedLevelsBike", "UnlockedLevels_limo", "UnlockedLevels_formula",
                            "UnlockedLevels_monster"})
        EXPECT_EQ(store.get_int(key, -1), 99) << key;
    EXPECT_EQ(store.get_int("UnlockedLevelsParking", -1), 49);
    EXPECT_EQ(store.get_int("UnlockedLevelsBikeParking", -1), 49);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(store.get_int("Mode_Unlocked" + std::to_string(k), -1), 1) << k;
    // Five counters at 99, two parking counters at 49 and seven mode flags make 14 entries.
    EXPECT_EQ(store.entries().size(), 14u) << "nothing else";
}

TEST(first_start, a_later_start_leaves_stored_values_alone) {
    engine::memory_store store;
    seed_first_start(store);
    // The changed values lie on both sides of the seeded ones: 104 is above 99, and the flag 0 is
    // below 1. The second seeding must neither lower nor raise them, so progress survives a
    // restart.
    store.set_int("UnlockedLevels_formula", 104);
    store.set_int("Mode_Unlocked3", 0);
    store.set_int("UnlockedLevelsParking", 0); // a stored 0 is a value, not an absent key
    seed_first_start(store);
    EXPECT_EQ(store.get_int("UnlockedLevels_formula", -1), 104);
    EXPECT_EQ(store.get_int("Mode_Unlocked3", -1), 0);
    EXPECT_EQ(store.get_int("UnlockedLevelsParking", -1), 0);
}

} // namespace
