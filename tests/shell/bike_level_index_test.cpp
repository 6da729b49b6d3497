// The motorbike and quad-bike managers' level index from the stored key at creation.
#include <gtest/gtest.h>

#include "engine/app/log.h"
#include "shell/UiManagerBike.h"
#include "shell/UiManager_QuardBike.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using support::scene_host;

struct row {
    int stored;
    int level; // -1: a random level 0..8
};
// Key 9 is the highest that is used as it stands; 10 and above, like negative keys, fall back to a
// random level. The random range ends at 8, so level 9 is reached only through its own key.
const row rows[] = {{0, 0}, {5, 5}, {9, 9}, {10, -1}, {12, -1}, {-1, -1}, {-40, -1}};

TEST(BikeLevelIndex, StoredKeyGivesTheLevelOrARandomOne) {
    for (const row& r : rows) {
        SCOPED_TRACE("stored " + std::to_string(r.stored));
        scene_host h;
        // The key must be stored before the scene opens, because the manager picks its level when
        // it is created. A new host per row keeps one row's manager out of the next.
        h.store().set_int(store_keys::BikeTransfer, r.stored);
        engine::log_capture log;
        h.open(scene_names::BikeTransportCity);
        const int level = UiManagerBike::instance->Mode_02_Index_Level;
        if (r.level >= 0) {
            EXPECT_EQ(level, r.level);
        } else {
            EXPECT_GE(level, 0);
            EXPECT_LE(level, 8);
        }
        // The motorbike manager writes no log lines at creation, not even for a random level.
        EXPECT_FALSE(log.contains("Level No="));
        EXPECT_FALSE(log.contains("Random Number Generated is : "));
        EXPECT_EQ(h.stored(store_keys::BikeTransfer), r.stored); // reading never writes
    }
}

TEST(QuadLevelIndex, StoredKeyGivesTheLevelOrARandomOne) {
    for (const row& r : rows) {
        SCOPED_TRACE("stored " + std::to_string(r.stored));
        scene_host h;
        h.store().set_int(store_keys::SelectedLevelIndex_QuardBike, r.stored);
        engine::log_capture log;
        h.open(scene_names::QuardBikeTransfer);
        const int level = UiManager_QuardBike::instance->LevelIndex;
        if (r.level >= 0) {
            EXPECT_EQ(level, r.level);
            EXPECT_FALSE(log.contains("Random Number Generated is : "));
        } else {
            EXPECT_GE(level, 0);
            EXPECT_LE(level, 8);
            // The two log lines carry different numbers: with key 12 and a random level of 4, this
            // one ends in 4 and the "Level No=" line in 12.
            EXPECT_TRUE(log.contains("Random Number Generated is : " + std::to_string(level)));
        }
        EXPECT_TRUE(log.contains("Level No=" + std::to_string(r.stored)));
    }
}

} // namespace
