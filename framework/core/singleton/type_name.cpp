/*
 * Cuts a type's name out of a compiler-written function signature and formats it in two ways. Both
 * public functions first isolate the text after "T = "; one then turns each "::" into a dot, the
 * other keeps only the last name. For "T = ns::Box<a::B>;" they give "ns.Box<a.B>" and "Box".
 */
#include "framework/core/singleton/type_name.h"

namespace TarvikFPSRuntime::detail {

namespace {
// GCC spells it "... Signature() [with T = ns::Name; std::string_view = ...]".
std::string_view TypeInSignature(std::string_view signature) {
    constexpr std::string_view marker = "T = ";
    const auto start = signature.find(marker);
    // Without the marker the whole signature stands in for the type.
    if (start == std::string_view::npos) return signature;
    std::string_view rest = signature.substr(start + marker.size());
    // A ';' or ']' ends the type only outside angle brackets, so template arguments cannot cut it
    // short.
    int depth = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && (c == ';' || c == ']'))
            return rest.substr(0, i);
    }
    return rest;
}
} // namespace

std::string FullNameFromSignature(std::string_view signature) {
    const std::string_view type = TypeInSignature(signature);
    std::string out;
    out.reserve(type.size());
    for (std::size_t i = 0; i < type.size(); ++i) {
        if (type[i] == ':' && i + 1 < type.size() && type[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += type[i];
        }
    }
    return out;
}

std::string ShortNameFromSignature(std::string_view signature) {
    std::string_view type = TypeInSignature(signature);
    // The class name is what follows the last "::" outside template arguments, without its arguments.
    int depth = 0;
    std::size_t begin = 0;
    std::size_t end = type.size();
    for (std::size_t i = 0; i < type.size(); ++i) {
        const char c = type[i];
        if (c == '<') {
            if (depth == 0) end = i;
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < type.size() && type[i + 1] == ':') {
            // A later "::" restarts the name and drops the end set by an earlier '<':
            // "Outer<int>::Inner" first ends at 5, then becomes 12 to the end, "Inner".
            begin = i + 2;
            end = type.size();
            ++i;
        }
    }
    return std::string(type.substr(begin, end - begin));
}

} // namespace TarvikFPSRuntime::detail
