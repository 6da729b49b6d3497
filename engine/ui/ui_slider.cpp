/*
 * Fits each new value to the limits and the whole-number setting, and raises the event only on a
 * real change.
 */
#include "engine/ui/ui_slider.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

float ui_slider::fit(float v) const {
    if (std::isnan(v)) return value_;
    const float lo = min_ < max_ ? min_ : max_;
    const float hi = min_ < max_ ? max_ : min_;
    // Rounded first, then clamped, so that the value never leaves the range.
    if (whole_) v = mathf::round_half_even(v);
    return mathf::clamp(v, lo, hi);
}

void ui_slider::set_value(float v) {
    const float next = fit(v);
    if (next == value_) return;
    value_ = next;
    on_value_changed_.invoke(value_);
}

float ui_slider::fraction() const {
    // An empty range has no width to divide by.
    if (min_ == max_) return 0.0f;
    return mathf::inverse_lerp(min_, max_, value_);
}

void ui_slider::set_fraction(float t) { set_value(mathf::lerp(min_, max_, t)); }

void ui_slider::set_min_value(float v) {
    if (std::isnan(v)) return;
    // Stored first, so that fit sees the new limit. On a 0..1 slider at 0, a minimum of 5 gives
    // the range 1..5 and moves the value to 1; a maximum of 10 then moves it to 5, so listeners
    // hear two changes.
    min_ = v;
    set_value(value_);
}

void ui_slider::set_max_value(float v) {
    if (std::isnan(v)) return;
    max_ = v;
    set_value(value_);
}

void ui_slider::set_whole_numbers(bool on) {
    whole_ = on;
    set_value(value_);
}

} // namespace engine
