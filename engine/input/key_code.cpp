/*
 * Translates between key codes and the text that names them, in both directions. to_string holds
 * the naming rules: letters, digits and keypad digits are computed from their position in a
 * consecutive run of codes, and the other keys are looked up in a table. parse_key_code has no
 * table of its own; it calls to_string on candidate codes, so a key given a name there can be
 * parsed at once.
 */
#include "engine/input/key_code.h"

#include <array>
#include <charconv>
#include <string>

namespace engine {

namespace {

struct named_key {
    key_code code;
    std::string_view name;
};

// Letters and digits are added by code below; this table holds the rest.
constexpr named_key named_keys[] = {
    {key_code::none, "none"},
    {key_code::backspace, "backspace"},
    {key_code::tab, "tab"},
    {key_code::enter, "enter"},
    {key_code::pause, "pause"},
    {key_code::escape, "escape"},
    {key_code::space, "space"},
    {key_code::quote, "quote"},
    {key_code::comma, "comma"},
    {key_code::minus, "minus"},
    {key_code::period, "period"},
    {key_code::slash, "slash"},
    {key_code::semicolon, "semicolon"},
    {key_code::equals, "equals"},
    {key_code::left_bracket, "left_bracket"},
    {key_code::backslash, "backslash"},
    {key_code::right_bracket, "right_bracket"},
    {key_code::backtick, "backtick"},
    {key_code::delete_key, "delete"},
    {key_code::keypad_enter, "keypad_enter"},
    {key_code::up_arrow, "up_arrow"},
    {key_code::down_arrow, "down_arrow"},
    {key_code::right_arrow, "right_arrow"},
    {key_code::left_arrow, "left_arrow"},
    {key_code::insert, "insert"},
    {key_code::home, "home"},
    {key_code::end, "end"},
    {key_code::page_up, "page_up"},
    {key_code::page_down, "page_down"},
    {key_code::f1, "f1"},
    {key_code::f2, "f2"},
    {key_code::f3, "f3"},
    {key_code::f4, "f4"},
    {key_code::f5, "f5"},
    {key_code::f6, "f6"},
    {key_code::f7, "f7"},
    {key_code::f8, "f8"},
    {key_code::f9, "f9"},
    {key_code::f10, "f10"},
    {key_code::f11, "f11"},
    {key_code::f12, "f12"},
    {key_code::caps_lock, "caps_lock"},
    {key_code::right_shift, "right_shift"},
    {key_code::left_shift, "left_shift"},
    {key_code::right_control, "right_control"},
    {key_code::left_control, "left_control"},
    {key_code::right_alt, "right_alt"},
    {key_code::left_alt, "left_alt"},
    {key_code::mouse0, "mouse0"},
    {key_code::mouse1, "mouse1"},
    {key_code::mouse2, "mouse2"},
    {key_code::mouse3, "mouse3"},
    {key_code::mouse4, "mouse4"},
    {key_code::mouse5, "mouse5"},
    {key_code::mouse6, "mouse6"},
};

constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
// Indexed by distance from digit0, so the order must follow the enum. The names are spelled out
// because a bare "1" parses as code 1, not as the digit key.
constexpr std::array<std::string_view, 10> digit_names{"digit0", "digit1", "digit2", "digit3", "digit4",
                                                       "digit5", "digit6", "digit7", "digit8", "digit9"};
constexpr std::array<std::string_view, 10> keypad_names{"keypad0", "keypad1", "keypad2", "keypad3", "keypad4",
                                                        "keypad5", "keypad6", "keypad7", "keypad8", "keypad9"};

} // namespace

// Returns a view into static text, so it stays valid after the call. A letter is a one-character
// slice of the alphabet with no terminator after it: use the view's size, not data() as a C
// string.
std::string_view to_string(key_code k) {
    const int v = static_cast<int>(k);
    if (k >= key_code::a && k <= key_code::z) return letters.substr(static_cast<std::size_t>(v - 'a'), 1);
    if (k >= key_code::digit0 && k <= key_code::digit9) return digit_names[static_cast<std::size_t>(v - '0')];
    if (k >= key_code::keypad0 && k <= key_code::keypad9)
        return keypad_names[static_cast<std::size_t>(v - static_cast<int>(key_code::keypad0))];
    for (const auto& n : named_keys)
        if (n.code == k) return n.name;
    // An empty view marks a code without a name; parse_key_code relies on this to reject gaps in
    // the numbering.
    return {};
}

std::optional<key_code> parse_key_code(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int number = 0;
    const char* end = text.data() + text.size();
    // Text counts as a number only if from_chars consumes all of it: "103" gives g, while "12x"
    // falls through to the name search.
    if (auto [p, ec] = std::from_chars(text.data(), end, number); ec == std::errc{} && p == end) {
        // The range is checked before the cast because key_code is 16 bits wide: 65633 would
        // otherwise wrap to 97 and read as a.
        if (number < 0 || number >= key_code_limit) return std::nullopt;
        const auto k = static_cast<key_code>(number);
        // Only codes that name a key.
        return to_string(k).empty() ? std::nullopt : std::optional<key_code>(k);
    }
    // Names match exactly, including case, so "Space" finds nothing.
    for (int v = 0; v < key_code_limit; ++v) {
        const auto k = static_cast<key_code>(v);
        if (const auto name = to_string(k); !name.empty() && name == text) return k;
    }
    return std::nullopt;
}

} // namespace engine
