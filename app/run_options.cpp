#include "app/run_options.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "app/controls.h"
#include "content/parts/ad_manager_object.h"

namespace runner {
namespace {

// The rewarded units of the app's ad manager, in waterfall order.
std::string joined_units() {
    std::string out;
    for (std::string_view u : content::rewarded_units) out += (out.empty() ? "" : ", ") + std::string(u);
    return out;
}

bool to_int(const std::string& text, long long low, long long high, long long& out) {
    long long v = 0;
    const auto* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || v < low || v > high) return false;
    out = v;
    return true;
}

// Longest run in seconds: far beyond any play session, and its frame count fits the runner's counter.
constexpr double max_seconds = 1e7;

bool to_seconds(const std::string& text, double& out) {
    double v = 0;
    const auto* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || !std::isfinite(v) || v <= 0 || v > max_seconds) return false;
    out = v;
    return true;
}

} // namespace

std::string usage() {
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
           "  --help            this text\n"
           "input script: <seconds> click NAME | axis CONTROL VALUE | press|hold|release CONTROL |\n"
           "              key KEY down|up | offline | online | autoplay on|off   (quote names with spaces)\n"
           "  the advertising SDK: ads fill UNIT on|off (a unit's inventory) | ads ready on|off (its adapters at\n"
           "              start) | ads show-fails TEXT (the next video fails to open) | ads watch on|off (to the end)\n"
           "  ad units: " +
           joined_units() +
           "\n"
           "  axes: " +
           joined(axis_names()) + "   buttons: " + joined(button_names()) +
           "\n"
           "  keys: " +
           key_names_text() + " (or a key number)\n";
}

parse_result parse_options(const std::vector<std::string>& args) {
    parse_result r;
    auto& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--fresh") {
            o.fresh = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--dump-store") {
            o.dump_store = true;
        } else if (a == "--keep-going") {
            o.keep_going = true;
        } else if (a == "--list") {
            o.list = true;
        } else if (a == "--scene") {
            if (!value(v)) return r;
            if (v.empty()) {
                r.error = "--scene needs a scene name";
                return r;
            }
            o.scene = v;
        } else if (a == "--level") {
            if (!value(v)) return r;
            if (!to_int(v, 0, 999, n)) {
                r.error = "--level needs a whole number from 0 to 999, not '" + v + "'";
                return r;
            }
            o.level = static_cast<int>(n);
        } else if (a == "--store") {
            if (!value(v)) return r;
            if (v.empty()) {
                r.error = "--store needs a file path";
                return r;
            }
            o.store = v;
        } else if (a == "--seconds") {
            if (!value(v)) return r;
            if (!to_seconds(v, o.seconds)) {
                r.error = "--seconds needs a positive number up to 10000000, not '" + v + "'";
                return r;
            }
        } else if (a == "--fps") {
            if (!value(v)) return r;
            if (!to_int(v, 1, 1000, n)) {
                r.error = "--fps needs a whole number from 1 to 1000, not '" + v + "'";
                return r;
            }
            o.fps = static_cast<int>(n);
        } else if (a == "--input") {
            if (!value(v)) return r;
            o.input = v;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            if (!to_int(v, 0, std::numeric_limits<std::uint32_t>::max(), n)) {
                r.error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
                return r;
            }
            o.seed = static_cast<std::uint32_t>(n);
        } else {
            r.error = "unknown argument '" + a + "'";
            return r;
        }
    }
    if (o.level && !o.scene && !o.help && !o.list)
        r.error = "--level needs a scene: add --scene NAME (game --list shows the scenes that take a level)";
    return r;
}

} // namespace runner
