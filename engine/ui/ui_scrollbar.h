#pragma once
// A scrollbar: value 0..1 (clamped), handle size 0..1 (clamped) and a number of steps: with 2 or more steps
// the value snaps to the nearest of them (0, 1/(steps-1), ..., 1); 0 or 1 steps leave it continuous.
// A set that changes the value raises on_value_changed, also from code; set_value_silently is silent.
#include "engine/core/component.h"
#include "engine/core/event_list.h"

namespace engine {

class ui_scrollbar : public component_of<ui_scrollbar> {
public:
    float value() const { return value_; }
    void set_value(float v);
    void set_value_silently(float v) { value_ = fit(v); }
    float size() const { return size_; }
    void set_size(float s);
    int steps() const { return steps_; }
    void set_steps(int steps);

    bool interactable() const { return interactable_; }
    void set_interactable(bool on) { interactable_ = on; }

    event_list<float>& on_value_changed() { return on_value_changed_; }

private:
    float fit(float v) const;
    float value_ = 0;
    float size_ = 0.2f;
    int steps_ = 0;
    bool interactable_ = true;
    event_list<float> on_value_changed_;
};

} // namespace engine
