#pragma once
// A slider between min_value and max_value (0 and 1 by default). The value is clamped into the range on every
// set, and with whole_numbers rounded to the nearest whole number (halves to the even one). A set that changes
// the value raises on_value_changed with the new value, also when made from code (loading stored settings
// into a slider therefore reaches its bound handlers); set_value_silently is silent. Changing the range
// or whole_numbers re-clamps the value the same way.
#include "engine/core/component.h"
#include "engine/core/event_list.h"

namespace engine {

class ui_slider : public component_of<ui_slider> {
public:
    float value() const { return value_; }
    void set_value(float v);
    void set_value_silently(float v) { value_ = fit(v); }
    // The value's place in the range, 0..1 (0 for an empty range).
    float fraction() const;
    void set_fraction(float t);

    float min_value() const { return min_; }
    float max_value() const { return max_; }
    // A minimum above the maximum is allowed; the range is then the one between them.
    void set_min_value(float v);
    void set_max_value(float v);
    bool whole_numbers() const { return whole_; }
    void set_whole_numbers(bool on);

    bool interactable() const { return interactable_; }
    void set_interactable(bool on) { interactable_ = on; }

    event_list<float>& on_value_changed() { return on_value_changed_; }

private:
    float fit(float v) const;
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool whole_ = false;
    bool interactable_ = true;
    event_list<float> on_value_changed_;
};

} // namespace engine
