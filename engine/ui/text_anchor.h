#pragma once
// Where content sits in its rectangle: texts in their box, children in a layout group.
#include <cstdint>

namespace engine {

enum class text_anchor : std::uint8_t {
    upper_left,
    upper_center,
    upper_right,
    middle_left,
    middle_center,
    middle_right,
    lower_left,
    lower_center,
    lower_right
};

} // namespace engine
