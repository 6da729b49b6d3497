/*
 * Converts between seconds since 1970, civil dates and their text, and derives the current moment
 * from a start value. Seconds are split into whole days and a remainder, with the day count turned
 * into a date by integer arithmetic; parsing checks the layout, then the digits, then the ranges.
 * The start is shared by the whole process and outlives a world, whereas the time added to it
 * belongs to the current world.
 */
#include "engine/app/device_clock.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/world.h"

namespace engine {
namespace {

constexpr double seconds_per_day = 86400;
double start_seconds = device_clock::default_start;

// Days since 1970-01-01 of a civil date, and back (the well-known era arithmetic).
std::int64_t days_from_civil(std::int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    // Integer division truncates towards zero; the shift by 399 makes it round down, so year -1
    // falls in era -1 with yoe 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Days since 1 March: for 1 May the month term is (153 * 2 + 2) / 5 = 61, the lengths of March
    // and April.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The offset makes 1970-01-01 day 0: era 4 gives 584388 and doe is 135080, together 719468.
    return era * 146097 + doe - 719468;
}

void civil_from_days(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. On an era's last day, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would give 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the civil year they were moved out of.
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int days_in_month(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

// Reads exactly `digits` decimal digits at text[at].
bool digits_at(std::string_view text, std::size_t at, std::size_t digits, int& out) {
    // The digit check has to come before from_chars, which would accept a minus sign and stop
    // quietly at the first other character.
    if (at + digits > text.size()) return false;
    for (std::size_t i = at; i < at + digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return std::from_chars(text.data() + at, text.data() + at + digits, out).ec == std::errc{};
}

bool valid(const date_time& t) {
    // The month is tested before days_in_month uses it as an array index.
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= days_in_month(t.year, t.month) && t.hour >= 0 && t.hour < 24 && t.minute >= 0 &&
           t.minute < 60 && t.second >= 0 && t.second < 60;
}

} // namespace

double date_time::to_seconds() const {
    return static_cast<double>(day_number()) * seconds_per_day + hour * 3600.0 + minute * 60.0 + second;
}

std::int64_t date_time::day_number() const { return days_from_civil(year, month, day); }

date_time date_time::from_seconds(double seconds) {
    // Rounding down keeps the remainder positive before 1970: -1 second becomes day -1 with 86399
    // left, which is 1969-12-31T23:59:59.
    const double days = std::floor(seconds / seconds_per_day);
    double rest = seconds - days * seconds_per_day;
    date_time t;
    civil_from_days(static_cast<std::int64_t>(days), t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    rest -= t.hour * 3600.0;
    t.minute = static_cast<int>(rest / 60);
    t.second = rest - t.minute * 60.0;
    if (t.second < 0) t.second = 0;
    return t;
}

std::string date_time::round_trip_text() const {
    const int whole = static_cast<int>(second);
    // Ticks of 100 ns, as the format writes them; rounding never carries into the seconds.
    long ticks = std::lround((second - whole) * 1e7);
    // A second of 59.99999999 rounds to 10000000 ticks, which would print eight digits.
    if (ticks > 9999999) ticks = 9999999;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07ld", year, month, day, hour, minute, whole,
                  ticks);
    return buffer;
}

std::optional<date_time> date_time::parse_date(std::string_view text) {
    date_time t;
    // The length is tested first, so the fixed positions can be indexed.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!digits_at(text, 0, 4, t.year) || !digits_at(text, 5, 2, t.month) || !digits_at(text, 8, 2, t.day))
        return std::nullopt;
    if (!valid(t)) return std::nullopt;
    return t;
}

std::optional<date_time> date_time::parse(std::string_view text) {
    if (text.size() < 19 || text[10] != 'T' || text[13] != ':' || text[16] != ':') return std::nullopt;
    std::optional<date_time> t = parse_date(text.substr(0, 10));
    if (!t) return std::nullopt;
    int s = 0;
    if (!digits_at(text, 11, 2, t->hour) || !digits_at(text, 14, 2, t->minute) || !digits_at(text, 17, 2, s))
        return std::nullopt;
    t->second = s;
    if (text.size() > 19) {
        // With at least 20 characters substr(20) stays in range; a text ending in the dot gives an
        // empty fraction, which is refused.
        const std::string_view fraction = text.substr(20);
        if (text[19] != '.' || fraction.empty() || fraction.size() > 7) return std::nullopt;
        int value = 0;
        if (!digits_at(fraction, 0, fraction.size(), value)) return std::nullopt;
        // Scaled by the number of digits: "25" adds 25 / 100 = 0.25, and "025" adds 0.025.
        t->second += value / std::pow(10.0, static_cast<double>(fraction.size()));
    }
    // parse_date saw the time only as midnight, so this second check is what refuses an hour of 24
    // or a minute of 60.
    if (!valid(*t)) return std::nullopt;
    return t;
}

void device_clock::set_start(double seconds_since_1970) { start_seconds = seconds_since_1970; }
double device_clock::start() { return start_seconds; }

double device_clock::now() {
    return world::exists() ? start_seconds + world::current().time().unscaled_time : start_seconds;
}

} // namespace engine
