/*
 * Checks the conversions between seconds, calendar fields and text, then a clock that advances
 * with the world's frames. The date cases are plain value checks, while the clock's start is
 * shared by the whole program, so the test that changes it puts the default back.
 */
#include <gtest/gtest.h>

#include "engine/app/device_clock.h"
#include "engine/core/world.h"

namespace {

using engine::date_time;

TEST(date_time, round_trip_text_has_seven_fraction_digits_and_reads_back) {
    // A leap day with a fraction of .25, which a double holds exactly, so reading the text back
    // can be compared without tolerance.
    const date_time t{2024, 2, 29, 23, 59, 58.25};
    EXPECT_EQ(t.round_trip_text(), "2024-02-29T23:59:58.2500000");
    const auto back = date_time::parse(t.round_trip_text());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->day_number(), t.day_number());
    EXPECT_DOUBLE_EQ(back->to_seconds(), t.to_seconds());
}

TEST(date_time, seconds_and_dates_agree_across_month_year_and_leap_ends) {
    struct row {
        double seconds;
        int year, month, day, hour;
    };
    // The negative row must step back a whole day into 1969, and the last row is one second before
    // March begins in a leap year.
    for (const row r : {row{0, 1970, 1, 1, 0}, row{1704110400, 2024, 1, 1, 12}, row{951782400, 2000, 2, 29, 0},
                        row{-86400, 1969, 12, 31, 0}, row{1709251199, 2024, 2, 29, 23}}) {
        const date_time t = date_time::from_seconds(r.seconds);
        EXPECT_EQ(t.year, r.year) << r.seconds;
        EXPECT_EQ(t.month, r.month) << r.seconds;
        EXPECT_EQ(t.day, r.day) << r.seconds;
        EXPECT_EQ(t.hour, r.hour) << r.seconds;
        EXPECT_DOUBLE_EQ(t.to_seconds(), r.seconds);
    }
}

TEST(date_time, impossible_or_malformed_texts_read_as_nothing) {
    // Hour 24 is refused, as are a bare decimal point and an eighth fraction digit; fields need
    // their full width.
    for (const char* bad : {"", "2024-02-30T00:00:00.0000000", "2023-02-29", "2024-13-01T00:00:00", "yesterday",
                            "2024-01-01T24:00:00", "2024-01-01T10:00:00.", "2024-01-01T10:00:00.12345678",
                            "2024-1-01T10:00:00", "2024-01-01 10:00:00"})
        EXPECT_FALSE(date_time::parse(bad)) << bad;
    EXPECT_TRUE(date_time::parse("2024-01-01T10:00:00"));
    EXPECT_TRUE(date_time::parse("2024-01-01T10:00:00.5"));
    EXPECT_FALSE(date_time::parse_date("2024-02-30"));
    ASSERT_TRUE(date_time::parse_date("2024-02-29"));
    EXPECT_EQ(date_time::parse_date("2024-02-29")->hour, 0);
}

TEST(device_clock, runs_on_with_the_worlds_real_time_not_its_game_time) {
    engine::world w;
    engine::device_clock::set_start(1000);
    w.set_time_scale(0);
    // Ten frames of 0.5 s add 5 real seconds to 1000, though a time scale of 0 keeps game time
    // still.
    w.run_frames(10, 0.5f);
    EXPECT_DOUBLE_EQ(engine::device_clock::now(), 1005);
    engine::device_clock::set_start(engine::device_clock::default_start);
}

} // namespace
