/*
 * Turns the argument list into a run_options, or into one error text. parse_options() goes through
 * the arguments from left to right: set_switch() takes the ones without a value, and reader_for()
 * finds the function that checks and stores the value of the others. A reader returns an empty
 * string on success and otherwise the rest of a sentence that starts with the option's name. The
 * first fault ends the parsing, with the options read so far still in the result. Rules between
 * options are checked once, after the last argument.
 */
#include "app/run_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "app/controls.h"
#include "app/trace_sources.h"
#include "content/parts/ad_manager_object.h"
#include "engine/app/device_clock.h"

namespace runner {
namespace {

// The rewarded units of the app's ad manager, in waterfall order.
std::string joined_units() {
    std::string out;
    for (std::string_view u : content::rewarded_units) out += (out.empty() ? "" : ", ") + std::string(u);
    return out;
}

// Accepts the text only if all of it is a number within low and high. out is written on success
// alone, so a failed read leaves the caller's value as it was.
bool to_int(const std::string& text, long long low, long long high, long long& out) {
    long long v = 0;
    const auto* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // p stops at the first character that is not part of the number, so "12x" fails here. Empty
    // text, a leading space or a leading "+" is an error from from_chars itself, and so is a
    // number too big for long long.
    if (ec != std::errc() || p != end || v < low || v > high) return false;
    out = v;
    return true;
}

std::string joined_trace_kinds() {
    std::string out;
    for (std::string_view k : asked_trace_kinds()) out += (out.empty() ? "" : ", ") + std::string(k);
    return out;
}

// Longest run in seconds: far beyond any play session, and its frame count fits the runner's counter.
constexpr double max_seconds = 1e7;

bool to_seconds(const std::string& text, double& out) {
    double v = 0;
    const auto* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // from_chars also reads "inf" and "nan". The isfinite() test is what stops nan, since both
    // comparisons with it are false. Exponents are fine: "1e3" gives 1000.
    if (ec != std::errc() || p != end || !std::isfinite(v) || v <= 0 || v > max_seconds) return false;
    out = v;
    return true;
}

} // namespace

std::string usage() {
    // The trace kinds, axes, buttons, keys and ad units are put in from their own lists, so a new
    // entry there shows up here by itself. The options are typed by hand and must be kept in step
    // with the tables in set_switch() and reader_for().
    return "usage: game [options]\n"
           "  --list            print every scene with its build index and levels, then stop\n"
           "  --scene NAME      start in this scene (default: build index 0, the splash)\n"
           "  --level N         the mode's level, stored under the mode's level key before the scene loads\n"
           "                    (needs --scene; --list shows each scene's levels)\n"
           "  --store PATH      the store file (default: in the user's data folder)\n"
           "  --fresh           start from an empty store\n"
           "  --seconds S       stop after S seconds of the runner's clock (default 600)\n"
           "  --fps N           frames per second of the runner's clock (default 60)\n"
           "  --input FILE      timed actions: clicks, axes, buttons, keys, offline/online; - reads standard input\n"
           "  --autoplay        let the built-in player play (from the splash or a menu: the start-up road too)\n"
           "  --keep-going      play on past a result (next, restart, home) until --seconds have passed\n"
           "  --dump-store      print the store as key=value at the end\n"
           "  --seed N          seed of the random source and of the start-up road's mode and level (default 1)\n"
           "  --date YYYY-MM-DD the device's date, noon at the start (the daily rewards' calendar; default today)\n"
           "  --set KEY=N       store the whole number N under KEY before the first scene (may be given again)\n"
           "  --trace KIND      also write the lines of a kind left out by default: " +
           joined_trace_kinds() +
           " (may be given again)\n"
           "  --help            this text\n"
           "input script: <seconds> click NAME | axis CONTROL VALUE | press|hold|release CONTROL |\n"
           "              key KEY down|up | offline | online | autoplay on|off | slider NAME VALUE\n"
           "              (quote names with spaces)\n"
           "  the advertising SDK: ads fill UNIT on|off (a unit's inventory) | ads ready on|off (its adapters at\n"
           "              start) | ads adapter NAME on|off (one adapter at start) | ads show-fails TEXT (the next\n"
           "              video fails to open) | ads watch on|off (to the end)\n"
           "  ad units: " +
           joined_units() +
           "\n"
           "  axes: " +
           joined(axis_names()) + "   buttons: " + joined(button_names()) +
           "\n"
           "  keys: " +
           key_names_text() + " (or a key number)\n";
}

namespace {

// Options that take no value: each switches its flag on.
bool set_switch(const std::string& a, run_options& o) {
    // Each entry pairs a name with a pointer to the bool member it sets. The array size is written
    // out, so a new switch needs the 7 raised as well.
    static constexpr std::array<std::pair<std::string_view, bool run_options::*>, 7> switches{{
        {"--help", &run_options::help},
        {"-h", &run_options::help},
        {"--fresh", &run_options::fresh},
        {"--autoplay", &run_options::autoplay},
        {"--dump-store", &run_options::dump_store},
        {"--keep-going", &run_options::keep_going},
        {"--list", &run_options::list},
    }};
    for (const auto& [name, flag] : switches)
        if (a == name) {
            o.*flag = true;
            return true;
        }
    return false;
}

// Options that take the next argument: each checks it and stores it, or says what it needs instead (the message
// follows the option's name).
using value_reader = std::string (*)(const std::string& v, run_options& o);

std::string read_scene(const std::string& v, run_options& o) {
    if (v.empty()) return "needs a scene name";
    o.scene = v;
    return {};
}

std::string read_store(const std::string& v, run_options& o) {
    if (v.empty()) return "needs a file path";
    o.store = v;
    return {};
}

std::string read_seconds(const std::string& v, run_options& o) {
    // The limit in the message is max_seconds written by hand; change both together.
    if (!to_seconds(v, o.seconds)) return "needs a positive number up to 10000000, not '" + v + "'";
    return {};
}

std::string read_input(const std::string& v, run_options& o) {
    o.input = v;
    return {};
}

std::string read_stored(const std::string& v, run_options& o) {
    // The first "=" splits the text: "coins=50" stores 50 under "coins", while "a=b=3" fails
    // because "b=3" is no number. An empty key or an empty number is refused too.
    const auto eq = v.find('=');
    long long n = 0;
    if (eq == std::string::npos || eq == 0 ||
        !to_int(v.substr(eq + 1), std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                n))
        return "needs KEY=N with a whole number N, not '" + v + "'";
    o.stored.emplace_back(v.substr(0, eq), static_cast<std::int32_t>(n));
    return {};
}

std::string read_trace(const std::string& v, run_options& o) {
    // This is the list that the usage text and the message below print, so the kinds offered are
    // the kinds accepted.
    for (std::string_view kind : asked_trace_kinds())
        if (v == kind) {
            o.traces.push_back(v);
            return {};
        }
    return "needs one of: " + joined_trace_kinds() + ", not '" + v + "'";
}

std::string read_date(const std::string& v, run_options& o) {
    const auto day = engine::date_time::parse_date(v);
    if (!day) return "needs a date YYYY-MM-DD, not '" + v + "'";
    engine::date_time noon = *day;
    // Only the hour is changed before the date becomes seconds.
    noon.hour = 12;
    o.date = noon.to_seconds();
    return {};
}

// A whole number from Low to High, stored as a T in the field.
template <class T, auto Field, long long Low, long long High>
std::string read_whole(const std::string& v, run_options& o) {
    long long n = 0;
    if (!to_int(v, Low, High, n))
        return "needs a whole number from " + std::to_string(Low) + " to " + std::to_string(High) + ", not '" + v + "'";
    // The cast loses nothing as long as Low to High fits in T, which each use in reader_for() must
    // see to. Field may also be an optional, as with level: the assignment then fills it.
    o.*Field = static_cast<T>(n);
    return {};
}

// Null when the argument is no option that takes a value.
value_reader reader_for(const std::string& a) {
    // The largest seed, 4294967295, is above a 32-bit int, so the limits and the parsing use long
    // long.
    constexpr long long max_seed = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::array<std::pair<std::string_view, value_reader>, 10> readers{{
        {"--scene", read_scene},
        {"--level", read_whole<int, &run_options::level, 0, 999>},
        {"--store", read_store},
        {"--seconds", read_seconds},
        {"--fps", read_whole<int, &run_options::fps, 1, 1000>},
        {"--input", read_input},
        {"--seed", read_whole<std::uint32_t, &run_options::seed, 0, max_seed>},
        {"--date", read_date},
        {"--set", read_stored},
        {"--trace", read_trace},
    }};
    for (const auto& [name, read] : readers)
        if (a == name) return read;
    return nullptr;
}

// What the options ask that cannot go together; empty when they can.
std::string check_together(const run_options& o) {
    // With --help or --list a level without a scene passes.
    if (o.level && !o.scene && !o.help && !o.list)
        return "--level needs a scene: add --scene NAME (game --list shows the scenes that take a level)";
    return {};
}

} // namespace

parse_result parse_options(const std::vector<std::string>& args) {
    parse_result r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Switches are tried first, and since they take no value the next argument is read as an
        // option again.
        if (set_switch(a, r.options)) continue;
        const value_reader read = reader_for(a);
        if (read == nullptr) {
            r.error = "unknown argument '" + a + "'";
            return r;
        }
        if (i + 1 >= args.size()) {
            r.error = a + " needs a value";
            return r;
        }
        // The next argument is the value whatever it looks like, which lets "--input -" through.
        // The step of i keeps the loop from reading it as an option. When an option is repeated
        // the later value replaces the earlier one, except for --set and --trace, which add to
        // their lists.
        const std::string& value = args[++i];
        if (std::string fault = read(value, r.options); !fault.empty()) {
            r.error = a + " " + fault;
            return r;
        }
    }
    // Run after the loop so that the order of the options does not matter: --level may come before
    // --scene.
    r.error = check_together(r.options);
    return r;
}

} // namespace runner
