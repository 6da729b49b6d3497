/*
 * Holds the helpers for the store_value variant: its type tag, comparison by bits, and text forms
 * for observers, dumps and logs. to_text copies what value_as_text produces, so both give the same
 * text.
 */
#include "engine/store/store_value.h"

#include <bit>
#include <charconv>

namespace engine {

// Depends on the order of the alternatives in store_value: index 0, 1 and 2 map to the tags 1, 2
// and 3. Reordering the variant means changing this switch.
value_type type_of(const store_value& v) {
    switch (v.index()) {
    case 0:
        return value_type::int32;
    case 1:
        return value_type::float32;
    default:
        return value_type::text;
    }
}

const char* to_string(value_type t) {
    switch (t) {
    case value_type::int32:
        return "int";
    case value_type::float32:
        return "float";
    case value_type::text:
        return "text";
    }
    return "text";
}

bool same_value(const store_value& a, const store_value& b) {
    // Also guards the std::get<float>(b) below, which would throw on another type.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// For numbers `scratch` must outlive the view, for texts `v` must. to_chars writes no terminator,
// so the length comes from the end pointer it returns.
std::string_view value_as_text(const store_value& v, value_text_scratch& scratch) {
    char* const first = scratch.data();
    char* const last = first + scratch.size();
    if (const auto* i = std::get_if<std::int32_t>(&v)) {
        const auto r = std::to_chars(first, last, *i);
        return {first, static_cast<std::size_t>(r.ptr - first)};
    }
    if (const auto* f = std::get_if<float>(&v)) {
        const auto r = std::to_chars(first, last, *f);
        return {first, static_cast<std::size_t>(r.ptr - first)};
    }
    return std::get<std::string>(v);
}

std::string to_text(const store_value& v) {
    value_text_scratch scratch;
    return std::string(value_as_text(v, scratch));
}

std::string printable(std::string_view bytes) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // A plain char may be signed; without the cast a byte above 0x7f could turn negative and
        // index outside `hex`. Byte 0xe9 gives the digits 14 and 9, written as \xe9.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (u == '\n') {
            out += "\\n";
        } else if (u < 0x20 || u > 0x7e) {
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace engine
