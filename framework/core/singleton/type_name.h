#pragma once
// Text names of a type, read from the compiler's own spelling of the function signature: the full form with the
// namespaces joined by "." (TarvikFPSRuntime.PoolManager), and the short class name (PoolManager).
#include <string>
#include <string_view>

namespace TarvikFPSRuntime {

namespace detail {
std::string FullNameFromSignature(std::string_view signature);
std::string ShortNameFromSignature(std::string_view signature);

template <class T>
constexpr std::string_view Signature() {
    return __PRETTY_FUNCTION__;
}
} // namespace detail

template <class T>
const std::string& FullTypeName() {
    static const std::string name = detail::FullNameFromSignature(detail::Signature<T>());
    return name;
}

template <class T>
const std::string& ShortTypeName() {
    static const std::string name = detail::ShortNameFromSignature(detail::Signature<T>());
    return name;
}

} // namespace TarvikFPSRuntime
