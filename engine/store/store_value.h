#pragma once
// The values the key/value store holds: a 32-bit signed integer, a 32-bit float or a text, under a text key.
// Keys and texts are arbitrary bytes ('=', newlines and NUL included).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The numbers are the type tags of the store file: never renumber.
enum class value_type : std::uint8_t { int32 = 1, float32 = 2, text = 3 };

using store_value = std::variant<std::int32_t, float, std::string>;

struct store_entry {
    std::string key;
    store_value value;

    friend bool operator==(const store_entry&, const store_entry&) = default;
};

value_type type_of(const store_value& v);
const char* to_string(value_type t);

// Same type and same bits: -0.0f differs from 0.0f, and a NaN equals itself.
bool same_value(const store_value& a, const store_value& b);

// Room for the longest int32 or shortest round-trip float text.
using value_text_scratch = std::array<char, 32>;

// The value as text without allocating: ints in decimal, floats in the shortest form that reads back to the
// same float ("70", "0.7", "1e-27"), texts as they are. The view points into `scratch` or into the value.
std::string_view value_as_text(const store_value& v, value_text_scratch& scratch);
std::string to_text(const store_value& v);

// A key or text made safe for one log line: control bytes, quotes, backslashes and bytes above 0x7e escaped.
std::string printable(std::string_view bytes);

} // namespace engine
