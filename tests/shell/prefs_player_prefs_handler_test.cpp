// The first-person game's stored settings facade.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/store/active_store.h"
#include "engine/store/memory_store.h"
#include "shell/PlayerPrefsHandler.h"

namespace {

using P = PlayerPrefsHandler;

// Each test gets its own empty store, installed as the settings that the handler's static calls
// read and write. The store is declared before the pointer, so it is already built when its
// address is installed.
struct prefs : ::testing::Test {
    engine::memory_store store;
    engine::key_value_store* previous = engine::install_settings(&store);
    // Puts the earlier store back while this one is still alive, since members are destroyed only
    // after the destructor's body; otherwise the settings would point at a dead store.
    ~prefs() override { engine::install_settings(previous); }
};

TEST_F(prefs, an_empty_store_reads_the_table_defaults_and_writes_nothing) {
    EXPECT_EQ(P::Coins(), 0);
    EXPECT_EQ(P::Tutorial(), 0);
    EXPECT_EQ(P::GetCurrentMode(), 0);
    EXPECT_EQ(P::CurrentLevel(), 0);
    EXPECT_EQ(P::GetCurrentLevelUnlocked(), 1) << "exactly one level open";
    EXPECT_EQ(P::CurrentLevelCompleted(), 1) << "the first level shows as completed";
    EXPECT_EQ(P::GeCurrentPlayer(), 0);
    EXPECT_FLOAT_EQ(P::GetSensitivity(), 70.0f);
    EXPECT_FLOAT_EQ(P::GetSound(), 1.0f);
    EXPECT_EQ(P::GetMusic(), 1);
    EXPECT_EQ(P::GetControls(), 0);
    EXPECT_EQ(P::GetGraphics(), 1);
    EXPECT_EQ(P::AdTheme(), 1);
    EXPECT_EQ(P::GetCurrentSublevel(4), 0);
    EXPECT_EQ(P::GetCurrentGunUnlock(2), 0);
    EXPECT_EQ(P::GetCurrentBeastEnv(1), 0);
    EXPECT_EQ(P::GetCurrentJungleEnv(1), 0);
    // Checked after all the reads, so a getter that saved its default would show up here as an
    // entry.
    EXPECT_TRUE(store.entries().empty());
}

TEST_F(prefs, each_property_writes_its_own_key) {
    struct row {
        std::function<void()> set;
        const char* key;
    };
    const row rows[] = {
        {[] { P::Coins(5); }, "Coins"},
        {[] { P::Tutorial(1); }, "PP_Tutorial"},
        {[] { P::GeCurrentPlayer(3); }, "PP_CurrentPlayer"},
        {[] { P::GetSensitivity(40.0f); }, "PP_Sensitiivty"},
        {[] { P::GetSound(0.5f); }, "PP_Sound"},
        {[] { P::GetMusic(0); }, "PP_Music"},
        {[] { P::GetControls(2); }, "PP_CurrentControls"},
        {[] { P::GetGraphics(3); }, "PP_CurrentGraphics"},
        {[] { P::AdTheme(2); }, "PP_CurrentTheme"},
        {[] { P::SetCurrentSubLevel(12, 4); }, "PP_SubLevel12"},
        {[] { P::SetCurrentBeastEnv(2); }, "PP_CurrentBeastEnv2"},
        {[] { P::SetCurrentJungleEnv(5); }, "PP_CurrentForestEnv5"},
    };
    // Clearing before each setter makes the single entry proof that it wrote its own key and no
    // other. The size is asserted because front() on an empty list is undefined.
    for (const row& r : rows) {
        store.delete_all();
        r.set();
        ASSERT_EQ(store.entries().size(), 1u) << r.key;
        EXPECT_EQ(store.entries().front().key, r.key);
    }
    // The index comes first and the value second: 12 ends the key, 4 is what is stored.
    P::SetCurrentSubLevel(12, 4);
    EXPECT_EQ(P::GetCurrentSublevel(12), 4);
}

TEST_F(prefs, mode_prefixed_keys_follow_the_current_mode) {
    P::CurrentLevel(6);
    // With no mode stored the mode reads 0, so the level goes under "0PP_CurrentLevel". The
    // fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(store.get_int("0PP_CurrentLevel", -1), 6);
    // Given an argument, this call stores the mode, and the level calls after it build their keys
    // with the prefix 4.
    P::GetCurrentMode(4);
    EXPECT_EQ(P::CurrentLevel(), 0) << "mode 4 has its own key";
    P::CurrentLevel(2);
    P::GetCurrentLevelUnlocked(3);
    P::CurrentLevelCompleted(2);
    EXPECT_EQ(store.get_int("4PP_CurrentLevel", -1), 2);
    EXPECT_EQ(store.get_int("4PP_CurrentLevelUnlocked", -1), 3);
    EXPECT_EQ(store.get_int("4PP_CurrentLevelCompleted", -1), 2);
    EXPECT_EQ(store.get_int("0PP_CurrentLevel", -1), 6) << "mode 0 keeps its level";
    P::GetCurrentMode(0);
    EXPECT_EQ(P::CurrentLevel(), 6);
}

TEST_F(prefs, the_item_unlocks_always_store_1) {
    // A 7 is already there, so the test shows that unlocking overwrites an existing value instead
    // of keeping it.
    store.set_int("CurrentGunUnlocked3", 7);
    P::SetCurrentGunUnlock(3);
    EXPECT_EQ(store.get_int("CurrentGunUnlocked3", -1), 1);
    EXPECT_EQ(P::GetCurrentGunUnlock(3), 1);
    P::SetCurrentGunUnlock(0);
    EXPECT_EQ(store.get_int("CurrentGunUnlocked0", -1), 1);
}

// Pins the literal strings, which differ in places from the constants' names. Changing one would
// leave values already saved under the old key unread.
TEST_F(prefs, the_key_names_are_as_stored) {
    EXPECT_EQ(P::PP_coins, "Coins");
    EXPECT_EQ(P::PP_CurrentJungleEnv, "PP_CurrentForestEnv");
    EXPECT_EQ(P::PP_CurrentGunUnlocked, "CurrentGunUnlocked");
    EXPECT_EQ(P::PP_Sensitiivty, "PP_Sensitiivty");
}

} // namespace

namespace {

// A balance stored as another type (a hand edit, an older build) is read by its whole part, and the next payment
// adds to it rather than starting over.
TEST_F(prefs, coins_stored_as_a_float_or_a_number_in_text_count_by_their_whole_part) {
    struct row {
        std::function<void(engine::key_value_store&)> put;
        int read;
    };
    // Fractions are cut toward zero, so -3.9 gives -3, not -4. A float too large for an int is
    // held at 2147483647, and NaN gives 0. Text counts only when all of it is a number: "42.9"
    // gives 42, but "12 coins" gives 0, not 12.
    const row rows[] = {
        {[](engine::key_value_store& s) { s.set_float("Coins", 1250.75f); }, 1250},
        {[](engine::key_value_store& s) { s.set_float("Coins", -3.9f); }, -3},
        {[](engine::key_value_store& s) { s.set_float("Coins", 1e20f); }, 2147483647},
        {[](engine::key_value_store& s) { s.set_float("Coins", std::numeric_limits<float>::quiet_NaN()); }, 0},
        {[](engine::key_value_store& s) { s.set_text("Coins", "900"); }, 900},
        {[](engine::key_value_store& s) { s.set_text("Coins", "42.9"); }, 42},
        {[](engine::key_value_store& s) { s.set_text("Coins", "lots"); }, 0},
        {[](engine::key_value_store& s) { s.set_text("Coins", "12 coins"); }, 0},
        {[](engine::key_value_store& s) { s.set_int("Coins", 77); }, 77},
    };
    for (const row& r : rows) {
        store.delete_all();
        r.put(store);
        EXPECT_EQ(P::Coins(), r.read);
        // Adding 100 to the largest int would overflow, which is undefined for signed numbers.
        if (r.read == std::numeric_limits<int>::max()) continue; // held to the limit; no room for a payment
        // Reads, adds and stores as a payment does: 1250.75 reads as 1250 and becomes 1350, while
        // "lots" reads as 0 and becomes 100.
        P::Coins(P::Coins() + 100);
        EXPECT_EQ(store.get_int("Coins", -1), r.read + 100) << "a payment adds to what was there";
    }
}

} // namespace
