// The transport countdown: the time text, the run-out, the second chance, the delayed failure.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/app/log.h"
#include "engine/ui/ui_text.h"
#include "missions/TimeController_formula.h"
#include "missions/TimeController_monster.h"
#include "missions/countdown_text.h"
#include "shell/UiManager_formula.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using support::scene_host;

// The minutes get a plain "0" in front rather than being padded to two digits, so 600 s gives
// "010:00" and 3599 s gives "059:59". Seconds are cut, not rounded (59.9 shows 59), and a time
// just below zero reads as zero.
TEST(countdown_text, formats_minutes_and_two_digit_seconds) {
    struct row {
        float remaining;
        const char* text;
    };
    const row rows[] = {{125, "02:05"}, {600, "010:00"}, {9, "00:09"},      {0, "00:00"},    {59.9f, "00:59"},
                        {61, "01:01"},  {10, "00:10"},   {-0.01f, "00:00"}, {3599, "059:59"}};
    for (const row& r : rows) EXPECT_EQ(countdown_text::format(r.remaining), r.text) << r.remaining;
}

// Level 13 in a table of ten takes 13 % 10 = 3. Level 7 with five entries stays 7, which is past
// the end, so the result is -1 and the caller must not index with it.
TEST(countdown_text, slot_is_the_level_modulo_ten_within_the_table) {
    EXPECT_EQ(countdown_text::slot(3, 10), 3);
    EXPECT_EQ(countdown_text::slot(13, 10), 3);
    EXPECT_EQ(countdown_text::slot(-3, 10), -1) << "a negative level has no slot";
    EXPECT_EQ(countdown_text::slot(7, 5), -1) << "a short table";
}

struct formula_countdown : ::testing::Test {
    scene_host h;
    TimeController_formula* countdown = nullptr;
    void play(int level) {
        // The level must be stored before the scene opens, because the scene takes its level from
        // this key.
        h.store().set_int(store_keys::formula, level);
        h.open(scene_names::FormulaTransportCity);
        countdown = h.world().find_object_of_type<TimeController_formula>(true);
    }
};

TEST_F(formula_countdown, the_second_chance_gives_ten_seconds_and_a_second_time_up) {
    play(1); // 60 s
    h.frames(2);
    engine::log_capture logs;
    // Level 1 has 60 s, so 61 s passes the limit by one. The 5 s that follow check that a
    // countdown already at its end does not report again.
    h.seconds(61);
    EXPECT_EQ(logs.count("after p failing"), 1);
    EXPECT_TRUE(TimeController_formula::mode_05_is_time_up);
    h.seconds(5);
    EXPECT_EQ(logs.count("after p failing"), 1) << "one call per run-out";

    // The second chance clears the time-up flag and sets 10 s, which arms the run-out report
    // again.
    countdown->starton_failtime();
    EXPECT_FALSE(TimeController_formula::mode_05_is_time_up);
    EXPECT_FLOAT_EQ(countdown->remaining(), 10.0f);
    // Its object sits in the driving controls, hidden by the time-up; the scene's binding shows them again.
    UiManager_formula::instance->Mode_05_Timer->parent()->set_active(true);
    // 9.9 s and then 0.2 s put the two checks on either side of the 10 s granted.
    h.seconds(9.9);
    EXPECT_EQ(logs.count("after p failing"), 1);
    h.seconds(0.2);
    EXPECT_EQ(logs.count("after p failing"), 2);
}

TEST_F(formula_countdown, the_attack_flag_rises_once_ten_seconds_have_run) {
    play(1);
    h.frames(2);
    EXPECT_FALSE(TimeController_formula::Mode_05_Mode_attacked);
    h.seconds(9.5);
    EXPECT_FALSE(TimeController_formula::Mode_05_Mode_attacked);
    h.seconds(1);
    EXPECT_TRUE(TimeController_formula::Mode_05_Mode_attacked);
}

TEST_F(formula_countdown, delay_fails_the_level_after_game_time) {
    play(1);
    h.frames(2);
    engine::log_capture logs;
    // The call goes by method name with the wait in seconds. The checks at 1.9 s and 2.1 s enclose
    // the 2 s.
    countdown->call("Delay", 2.0f);
    h.seconds(1.9);
    EXPECT_FALSE(h.shown("Mode_05_Level_Failed"));
    h.seconds(0.2);
    EXPECT_TRUE(h.shown("Mode_05_Level_Failed"));
    EXPECT_TRUE(logs.contains("waiting p failing"));
}

TEST_F(formula_countdown, a_paused_flag_stops_the_time) {
    play(1);
    h.frames(2);
    TimeController_formula::Mode_05_Game_Paused = true;
    const float left = countdown->remaining();
    h.seconds(3);
    EXPECT_FLOAT_EQ(countdown->remaining(), left);
    // The flag is static and does not go away with the scene, so a value left true could hold the
    // time still in a later test.
    TimeController_formula::Mode_05_Game_Paused = false;
}

TEST_F(formula_countdown, a_short_table_is_logged_and_counts_nothing) {
    h.store().set_int(store_keys::formula, 7);
    h.open(scene_names::FormulaTransportCity);
    countdown = h.world().find_object_of_type<TimeController_formula>(true);
    // Level 7 needs index 7, but two entries end at index 1. Without a limit the countdown must
    // not start from zero, which would fail the level at once.
    countdown->Mode_05_Level_Complete_Timers = {30, 30};
    engine::log_capture logs;
    h.seconds(40);
    EXPECT_TRUE(logs.contains(engine::log_level::error, "no time limit for level 7"));
    EXPECT_FALSE(h.shown("Mode_05_Level_Failed"));
}

} // namespace
