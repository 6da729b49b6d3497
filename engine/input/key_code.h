#pragma once
// Keyboard keys and mouse buttons in the numbering scene data and settings store: printable keys by their
// lower-case character code, the rest in the 256..329 block (mouse buttons from 323).
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class key_code : std::int16_t {
    none = 0,
    backspace = 8,
    tab = 9,
    enter = 13,
    pause = 19,
    escape = 27,
    space = 32,
    quote = 39,
    comma = 44,
    minus = 45,
    period = 46,
    slash = 47,
    digit0 = 48,
    digit1,
    digit2,
    digit3,
    digit4,
    digit5,
    digit6,
    digit7,
    digit8,
    digit9,
    semicolon = 59,
    equals = 61,
    left_bracket = 91,
    backslash = 92,
    right_bracket = 93,
    backtick = 96,
    a = 97,
    b,
    c,
    d,
    e,
    f,
    g,
    h,
    i,
    j,
    k,
    l,
    m,
    n,
    o,
    p,
    q,
    r,
    s,
    t,
    u,
    v,
    w,
    x,
    y,
    z,
    delete_key = 127,
    keypad0 = 256,
    keypad1,
    keypad2,
    keypad3,
    keypad4,
    keypad5,
    keypad6,
    keypad7,
    keypad8,
    keypad9,
    keypad_enter = 271,
    up_arrow = 273,
    down_arrow = 274,
    right_arrow = 275,
    left_arrow = 276,
    insert = 277,
    home = 278,
    end = 279,
    page_up = 280,
    page_down = 281,
    f1 = 282,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
    caps_lock = 301,
    right_shift = 303,
    left_shift = 304,
    right_control = 305,
    left_control = 306,
    right_alt = 307,
    left_alt = 308,
    mouse0 = 323, // primary (left) button
    mouse1 = 324, // secondary (right)
    mouse2 = 325, // middle
    mouse3 = 326,
    mouse4 = 327,
    mouse5 = 328,
    mouse6 = 329,
};

inline constexpr int key_code_limit = 330; // every code is below this

constexpr bool is_mouse_button(key_code k) { return k >= key_code::mouse0 && k <= key_code::mouse6; }

// Names as scripts and settings write them ("space", "left_shift", "g", "digit1", "mouse0"); also a number.
std::optional<key_code> parse_key_code(std::string_view text);
std::string_view to_string(key_code k);

} // namespace engine
