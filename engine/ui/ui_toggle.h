#pragma once
// An on/off box. Setting is_on to a new value raises on_value_changed with it (also when set from code);
// set_is_on_silently changes it silently. A click flips it while interactable, active and enabled.
#include "engine/core/component.h"
#include "engine/core/event_list.h"

namespace engine {

class ui_toggle : public component_of<ui_toggle> {
public:
    bool is_on() const { return is_on_; }
    void set_is_on(bool on);
    void set_is_on_silently(bool on) { is_on_ = on; }

    bool interactable() const { return interactable_; }
    void set_interactable(bool on) { interactable_ = on; }

    event_list<bool>& on_value_changed() { return on_value_changed_; }

    // True when the click went through; a refused click writes a log line.
    bool click();

private:
    bool is_on_ = true;
    bool interactable_ = true;
    event_list<bool> on_value_changed_;
};

} // namespace engine
