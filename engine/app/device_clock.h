#pragma once
// The device's date and time as the game reads it (the daily-reward calendar): a start moment, in seconds since
// 1970-01-01T00:00:00, advanced by the current world's real (unscaled) time, so a long run crosses midnight as a
// device would. The runner sets the start (the machine's date, or the date it is given); tests set their own.
// This is the only reader of a date; frame steps still never read the wall clock.
//
// Dates are civil dates of the proleptic Gregorian calendar without a time zone, as the device shows them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct date_time {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    double second = 0; // 0 <= second < 60, with its fraction

    // Seconds since 1970-01-01T00:00:00.
    double to_seconds() const;
    static date_time from_seconds(double seconds);
    // Whole days since 1970-01-01 (negative before it).
    std::int64_t day_number() const;

    // The round-trip text of the platform's "O" date format, e.g. "2024-05-01T12:00:00.0000000" (seven
    // fraction digits, no zone).
    std::string round_trip_text() const;
    // Reads that text back (also with fewer fraction digits or none); nothing for anything else or an
    // impossible date.
    static std::optional<date_time> parse(std::string_view text);
    // "YYYY-MM-DD" at midnight; nothing for anything else or an impossible date.
    static std::optional<date_time> parse_date(std::string_view text);
};

class device_clock {
public:
    static constexpr double default_start = 1704110400; // 2024-01-01T12:00:00

    static void set_start(double seconds_since_1970);
    static double start();
    // start + the current world's unscaled time (start alone when there is no world).
    static double now();
    static date_time now_date() { return date_time::from_seconds(now()); }
};

} // namespace engine
