// The transport managers' rules on the stored level key: the level played, the preset, the next-level step.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/store/active_store.h"
#include "engine/store/memory_store.h"
#include "services/shared_settings.h"
#include "shell/mission_keys.h"

namespace {

using services::handling_preset;

// Keys 0 to 9 come back unchanged, while a drawn level stops at 8, so 9 is played only when it is
// the stored key.
TEST(transport_keys, keys_0_to_9_play_that_level_others_a_random_level_0_to_8) {
    engine::world w; // the random generator starts from its seed with each world
    for (int key = 0; key <= 9; ++key) {
        // A new capture for each key keeps one key's lines from satisfying the checks of the next.
        engine::log_capture logs;
        EXPECT_EQ(mission_keys::transport_level_index(key, true), key);
        EXPECT_FALSE(logs.contains("Random Number Generated is : "));
        EXPECT_TRUE(logs.contains("Level No=" + std::to_string(key)));
    }
    std::set<int> drawn;
    // The keys lie on both sides of 0 to 9. Six keys with 20 draws each give 120 draws, enough for
    // all nine levels to appear from the fixed seed.
    for (int key : {10, 12, 99, 1000, -1, -40}) {
        for (int i = 0; i < 20; ++i) {
            engine::log_capture logs;
            const int level = mission_keys::transport_level_index(key, true);
            EXPECT_GE(level, 0) << key;
            EXPECT_LE(level, 8) << key;
            drawn.insert(level);
            EXPECT_TRUE(logs.contains("Random Number Generated is : " + std::to_string(level)));
            EXPECT_TRUE(logs.contains("Level No=" + std::to_string(key))) << "the stored key is logged";
        }
    }
    EXPECT_EQ(drawn.size(), 9u) << "every level 0..8 comes up";
    // With false as the second argument the call logs nothing.
    engine::log_capture quiet;
    mission_keys::transport_level_index(4, false);
    EXPECT_TRUE(quiet.lines().empty());
}

// The loop runs one level past each end of 0 to 19 to show that no preset is given there. Cars
// have one at every level in range; bikes have one only at simulator levels. Level 0 gives a car
// fun and a bike nothing.
TEST(transport_keys, presets_by_level) {
    for (int level = -1; level <= 20; ++level) {
        const bool in_range = level >= 0 && level <= 19;
        const bool sim = level == 1 || level == 3 || level == 7 || level == 10 || level == 14 || level == 16 ||
                         level == 18 || level == 19;
        std::optional<handling_preset> car = mission_keys::transport_preset(level);
        std::optional<handling_preset> bike = mission_keys::motorbike_preset(level);
        EXPECT_EQ(car.has_value(), in_range) << level;
        if (car) {
            EXPECT_EQ(*car, sim ? handling_preset::simulator : handling_preset::fun) << level;
        }
        // Level 17 is the one place where the two differ: fun for a car, simulator for a bike.
        const bool bike_sim = sim || level == 17;
        EXPECT_EQ(bike.has_value(), bike_sim) << level;
        if (bike) {
            EXPECT_EQ(*bike, handling_preset::simulator);
        }
    }
}

// With wrap, 8 goes to 9, but 9, 12 and 98 go to 0. Without it the key just rises by one, and
// reaching 99 leads to the menu: 98 gives 99 and to_menu. A stored 99 or a negative key is out of
// range, stays as it is and also leads to the menu.
TEST(transport_keys, the_next_level_step) {
    struct row {
        int stored;
        bool wrap;
        bool in_range;
        int after;
        bool to_menu;
    };
    const row rows[] = {
        {0, true, true, 1, false},   {8, true, true, 9, false},    {9, true, true, 0, false},
        {12, true, true, 0, false},  {98, true, true, 0, false},   {99, true, false, 99, true},
        {-1, true, false, -1, true}, {9, false, true, 10, false},  {12, false, true, 13, false},
        {98, false, true, 99, true}, {99, false, false, 99, true}, {-5, false, false, -5, true},
    };
    for (const row& r : rows) {
        engine::memory_store store;
        // The store lives for one row only, so the previous one is put back at the end of the
        // pass. The checks in between are EXPECT, which do not return early and skip that.
        engine::key_value_store* previous = engine::install_settings(&store);
        store.set_int("LimoTransport", r.stored);
        engine::log_capture logs;
        const mission_keys::next_step step = mission_keys::step_level_key("LimoTransport", r.wrap);
        EXPECT_EQ(step.in_range, r.in_range) << r.stored << " wrap " << r.wrap;
        EXPECT_EQ(step.new_key, r.after) << r.stored << " wrap " << r.wrap;
        EXPECT_EQ(step.to_menu, r.to_menu) << r.stored << " wrap " << r.wrap;
        // The fallback of -100 matches no expected value, so a missing key cannot pass.
        EXPECT_EQ(store.get_int("LimoTransport", -100), r.after);
        EXPECT_TRUE(logs.contains("level no in function :" + std::to_string(r.stored)));
        // The second line is logged only when the step was in range.
        EXPECT_EQ(logs.contains("Slected Level" + std::to_string(r.after)), r.in_range);
        engine::install_settings(previous);
    }
}

// The names and keys are spelled unevenly ("transport" and "Transport", "_formula",
// "BikeTransfer") and must match to the letter. "GamePlay" gives an empty key although longer
// names begin with it.
TEST(transport_keys, the_level_key_of_each_mode_scene) {
    EXPECT_EQ(mission_keys::level_key_of("Formula transport City Scene"), "_formula");
    EXPECT_EQ(mission_keys::level_key_of("Limo transport City Scene"), "LimoTransport");
    EXPECT_EQ(mission_keys::level_key_of("Monster Transport City Scene"), "MonsterTransport");
    EXPECT_EQ(mission_keys::level_key_of("Bike Transport City Scene"), "BikeTransfer");
    EXPECT_EQ(mission_keys::level_key_of("GamePlayQuardBikeTransferMode Baked"), "SelectedLevelIndex_QuardBike");
    EXPECT_EQ(mission_keys::level_key_of("GamePlayParkingMode"), "CarParking");
    EXPECT_EQ(mission_keys::level_key_of("GamePlayBikeParkingMode"), "BikeParking");
    EXPECT_TRUE(mission_keys::level_key_of("GamePlay").empty()) << "the jeep level is a scene value";
}

} // namespace
