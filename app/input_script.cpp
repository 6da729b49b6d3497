/*
 * Parses a timed script line by line into actions and stops at the first malformed line with a
 * message instead of a partial result. Both readers load their source whole, hand it to
 * parse_script() and put the source's name in front of any error. Within a line, next_word() and
 * control_word() shorten the caller's view past the word they return, so an empty remainder tells
 * a branch that nothing extra follows.
 */
#include "app/input_script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <limits>
#include <system_error>

#include "app/controls.h"
#include "engine/input/key_code.h"

namespace runner {
namespace {

std::string_view trim(std::string_view s) {
    // Counting \r as blank lets lines that end in CR LF parse like those that end in LF.
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits off the first word; the rest is trimmed.
std::string_view next_word(std::string_view& rest) {
    rest = trim(rest);
    const auto space = rest.find_first_of(" \t");
    // With no blank found, space is npos and substr() yields everything, so a last word comes out
    // whole.
    std::string_view word = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view() : trim(rest.substr(space));
    return word;
}

// A control's name: one word, or a name with a space in double quotes ("Mouse X", "Light Walk"). An unclosed quote
// gives no name.
std::string_view control_word(std::string_view& rest) {
    rest = trim(rest);
    if (rest.empty() || rest.front() != '"') return next_word(rest);
    const auto close = rest.find('"', 1);
    // rest is left as it was; the callers refuse the empty name, which also covers an empty pair
    // of quotes.
    if (close == std::string_view::npos) return {};
    const std::string_view word = rest.substr(1, close - 1);
    rest = trim(rest.substr(close + 1));
    return word;
}

bool to_number(std::string_view text, double& out) {
    const auto* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be used up, so "1.5s" fails although from_chars reads 1.5 from it.
    // from_chars also accepts "inf" and "nan", which isfinite() turns away. out may have been
    // written even when the result is false.
    return ec == std::errc() && p == end && std::isfinite(out);
}

// A click's object name: one word, or a name with spaces in double quotes. Anything after it is an error, so that
// a forgotten quote is not taken for a name that no object has.
bool object_name(std::string_view rest, std::string& name, std::string& why) {
    // rest must not be empty, as front() is undefined on an empty view. click checks this
    // beforehand; slider passes the text in front of a blank inside a trimmed view, which has at
    // least one character.
    if (rest.front() == '"') {
        const auto close = rest.find('"', 1);
        if (close == std::string_view::npos) {
            why = "click's quoted name has no closing quote";
            return false;
        }
        name = std::string(rest.substr(1, close - 1));
        const std::string_view after = trim(rest.substr(close + 1));
        if (name.empty()) {
            why = "click needs an object name";
            return false;
        }
        if (!after.empty()) {
            why = "extra words after click \"" + name + "\": '" + std::string(after) + "'";
            return false;
        }
        return true;
    }
    name = std::string(next_word(rest));
    // next_word() has shortened the local copy, so what is left is the surplus: click Play Now
    // gives the name Play, the surplus Now and the hint click "Play Now".
    if (!rest.empty()) {
        why = "extra words after click " + name + ": '" + std::string(rest) + "' (quote a name with spaces: click \"" +
              name + " " + std::string(rest) + "\")";
        return false;
    }
    return true;
}

bool on_off(std::string_view word, bool& on) {
    // Any other word, the empty one included, leaves on untouched.
    if (word != "on" && word != "off") return false;
    on = word == "on";
    return true;
}

// The advertising SDK's script: a unit's inventory, the adapters' readiness at initialisation, the error text of the
// next show, whether the player watches the videos to the end.
bool ads_action(std::string_view rest, script_action& a, std::string& why) {
    const std::string_view what = next_word(rest);
    a.target = std::string(what);
    if (what == "fill") {
        a.detail = std::string(next_word(rest));
        // The operands run left to right: on_off() first takes the state word out of rest, and
        // only then can rest.empty() tell whether something follows it.
        if (!a.detail.empty() && on_off(next_word(rest), a.on) && rest.empty()) return true;
        why = "ads needs fill UNIT on|off";
        return false;
    }
    if (what == "adapter") {
        a.detail = std::string(next_word(rest));
        if (!a.detail.empty() && on_off(next_word(rest), a.on) && rest.empty()) return true;
        why = "ads needs adapter NAME on|off";
        return false;
    }
    if (what == "ready" || what == "watch") {
        if (on_off(next_word(rest), a.on) && rest.empty()) return true;
        why = "ads needs " + a.target + " on|off";
        return false;
    }
    if (what == "show-fails") {
        // The rest of the line, quoted or not.
        if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
        // One enclosing pair of quotes is gone by now, so a bare "" arrives empty and is refused;
        // quotes inside the text stay.
        a.detail = std::string(rest);
        if (!a.detail.empty()) return true;
        why = "ads needs show-fails TEXT";
        return false;
    }
    why = "ads needs fill UNIT on|off, ready on|off, adapter NAME on|off, show-fails TEXT or watch on|off";
    return false;
}

} // namespace

script_parse parse_script(std::string_view text) {
    script_parse r;
    int line_no = 0;
    double last_time = 0;
    std::size_t pos = 0;
    // A last line without a newline moves pos to size() + 1, which ends the loop: for "a\nb" (size
    // 3) pos goes 0, 2, 4. Text that ends in a newline gets one more turn with an empty line,
    // which is skipped.
    while (pos <= text.size()) {
        const auto nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the source.
        ++line_no;
        // The cut comes before any quotes are read, so a # cannot be part of a quoted name or of
        // an ads text.
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::string_view rest = trim(line);
        if (rest.empty()) continue;
        // Gives back a copy of r with the error set and the earlier actions dropped: one bad line
        // means no actions at all.
        auto fail = [&](const std::string& why) {
            r.error = "line " + std::to_string(line_no) + ": " + why;
            r.actions.clear();
            return r;
        };
        script_action a;
        a.line = line_no;
        const std::string_view time_text = next_word(rest);
        if (!to_number(time_text, a.time) || a.time < 0)
            return fail("expected a time in seconds, got '" + std::string(time_text) + "'");
        // Equal times pass, so several actions may share a moment; they stay in script order.
        if (a.time < last_time) return fail("time goes backwards");
        last_time = a.time;
        const std::string_view verb = next_word(rest);
        using v = script_action::verb;
        if (verb == "click") {
            if (rest.empty()) return fail("click needs an object name");
            a.what = v::click;
            std::string why;
            if (!object_name(rest, a.target, why)) return fail(why);
        } else if (verb == "axis") {
            a.what = v::axis;
            a.target = std::string(control_word(rest));
            const std::string_view value = next_word(rest);
            double d = 0;
            // Beyond a float's range the conversion below is undefined.
            if (a.target.empty() || !to_number(value, d) || std::fabs(d) > std::numeric_limits<float>::max() ||
                !rest.empty())
                return fail("axis needs a control and a number");
            if (!is_axis(a.target))
                return fail("unknown axis '" + a.target + "'; the axes are " + joined(axis_names()));
            // The range test above has to come first; rounding to float may still lose digits.
            a.value = static_cast<float>(d);
        } else if (verb == "press" || verb == "hold" || verb == "release") {
            a.what = verb == "press" ? v::press : verb == "hold" ? v::hold : v::release;
            a.target = std::string(control_word(rest));
            // press Light Walk takes Light as the name and fails here because Walk is left over;
            // press "Light Walk" leaves nothing.
            if (a.target.empty() || !rest.empty()) return fail(std::string(verb) + " needs one control name");
            if (!is_button(a.target))
                return fail("unknown button '" + a.target + "'; the buttons are " + joined(button_names()));
        } else if (verb == "key") {
            a.what = v::key;
            a.target = std::string(next_word(rest));
            const std::string_view state = next_word(rest);
            if (a.target.empty() || (state != "down" && state != "up") || !rest.empty())
                return fail("key needs a key code and down or up");
            if (!engine::parse_key_code(a.target))
                return fail("unknown key code '" + a.target + "'; the keys are " + key_names_text());
            a.on = state == "down";
        } else if (verb == "offline" || verb == "online") {
            if (!rest.empty()) return fail(std::string(verb) + " takes nothing more");
            a.what = verb == "offline" ? v::offline : v::online;
        } else if (verb == "autoplay") {
            const std::string_view state = next_word(rest);
            if ((state != "on" && state != "off") || !rest.empty()) return fail("autoplay needs on or off");
            a.what = v::autoplay;
            a.on = state == "on";
        } else if (verb == "slider") {
            a.what = v::slider;
            // The name may be quoted; the value is the last word.
            const std::size_t cut = rest.find_last_of(" \t");
            double d = 0;
            // The text after the last blank must be a number by itself. If the value is forgotten
            // in slider "Level 2", that text is 2" and the trailing quote makes to_number() refuse
            // it.
            if (cut == std::string_view::npos || !to_number(trim(rest.substr(cut + 1)), d) ||
                std::fabs(d) > std::numeric_limits<float>::max())
                return fail("slider needs an object name and a number");
            std::string why;
            // Everything before the value goes through the same rules as a click's name, so a name
            // with spaces needs quotes here too.
            if (!object_name(trim(rest.substr(0, cut)), a.target, why)) return fail("slider: " + why);
            a.value = static_cast<float>(d);
        } else if (verb == "ads") {
            a.what = v::ads;
            std::string why;
            if (!ads_action(rest, a, why)) return fail(why);
        } else {
            return fail("unknown action '" + std::string(verb) + "'");
        }
        r.actions.push_back(std::move(a));
    }
    return r;
}

script_parse read_script(const std::string& path, std::istream& standard_input) {
    if (path != "-") return read_script_file(path);
    std::string text(std::istreambuf_iterator<char>(standard_input), std::istreambuf_iterator<char>{});
    script_parse r;
    if (standard_input.bad()) {
        r.error = "cannot read the input script from standard input";
        return r;
    }
    r = parse_script(text);
    if (!r.error.empty()) r.error = "standard input: " + r.error;
    return r;
}

script_parse read_script_file(const std::string& path) {
    script_parse r;
    // A folder opens as a stream on Linux and reads as nothing: it is turned away before.
    std::error_code err;
    std::ifstream file;
    // This overload reports trouble through err instead of throwing; a false answer leaves file
    // unopened, which is caught below.
    if (std::filesystem::is_regular_file(path, err)) file.open(path, std::ios::binary);
    std::string text;
    if (file) text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // A stream that was never opened still tests true above, so is_open() is what catches a path
    // that was turned away. An empty file passes and gives a script with no actions and no error.
    if (!file.is_open() || file.bad()) {
        r.error = "cannot read the input script " + path;
        return r;
    }
    r = parse_script(text);
    if (!r.error.empty()) r.error = path + ": " + r.error;
    return r;
}

} // namespace runner
