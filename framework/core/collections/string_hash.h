#pragma once
// Hash of text keys that also takes string views, so dictionaries keyed by text are searched without making a
// string (no allocation per lookup).
#include <cstddef>
#include <functional>
#include <string_view>

namespace TarvikFPSRuntime::Serialization::Collections {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

} // namespace TarvikFPSRuntime::Serialization::Collections
