#pragma once
// The framework's one error of its own: an operation a class declares but does not provide (the rigid-body
// player's sprint queries). Callers that may meet such a class catch it by this type and log what they skip; it is
// never swallowed silently.
#include <stdexcept>
#include <string>

namespace TarvikFPSRuntime {

class NotImplementedException : public std::logic_error {
public:
    explicit NotImplementedException(const std::string& what) : std::logic_error(what) {}
};

} // namespace TarvikFPSRuntime
