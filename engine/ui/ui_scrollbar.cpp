/*
 * Passes each new value through fit, then stores it and tells listeners only if it differs from
 * the old one.
 */
#include "engine/ui/ui_scrollbar.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

float ui_scrollbar::fit(float v) const {
    if (std::isnan(v)) return value_;
    v = mathf::clamp01(v);
    if (steps_ > 1) {
        // At least 1 here, so the division is sound. With 5 steps there are 4 gaps: 0.3 becomes
        // 1.2, rounds to 1 and gives 0.25.
        const auto gaps = static_cast<float>(steps_ - 1);
        v = mathf::round_half_even(v * gaps) / gaps;
    }
    return v;
}

void ui_scrollbar::set_value(float v) {
    const float next = fit(v);
    if (next == value_) return;
    value_ = next;
    on_value_changed_.invoke(value_);
}

void ui_scrollbar::set_size(float s) {
    if (std::isnan(s)) return;
    size_ = mathf::clamp01(s);
}

void ui_scrollbar::set_steps(int steps) {
    steps_ = steps < 0 ? 0 : steps;
    // Snaps the present value to the new steps, raising the event if it moves.
    set_value(value_);
}

} // namespace engine
