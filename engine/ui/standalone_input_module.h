#pragma once
// Turns keys, axes and the pointer into UI events for the event system on its object (record: headless presses
// go by object name). Axis and button names are the input's own.
#include <string>

#include "engine/core/component.h"

namespace engine {

class standalone_input_module : public component_of<standalone_input_module> {
public:
    const std::string& horizontal_axis() const { return horizontal_; }
    void set_horizontal_axis(std::string name) { horizontal_ = std::move(name); }
    const std::string& vertical_axis() const { return vertical_; }
    void set_vertical_axis(std::string name) { vertical_ = std::move(name); }
    const std::string& submit_button() const { return submit_; }
    void set_submit_button(std::string name) { submit_ = std::move(name); }
    const std::string& cancel_button() const { return cancel_; }
    void set_cancel_button(std::string name) { cancel_ = std::move(name); }
    float input_actions_per_second() const { return actions_per_second_; }
    void set_input_actions_per_second(float n) { actions_per_second_ = n; }
    float repeat_delay() const { return repeat_delay_; } // seconds
    void set_repeat_delay(float seconds) { repeat_delay_ = seconds; }
    bool force_module_active() const { return force_active_; }
    void set_force_module_active(bool on) { force_active_ = on; }

private:
    std::string horizontal_ = "Horizontal";
    std::string vertical_ = "Vertical";
    std::string submit_ = "Submit";
    std::string cancel_ = "Cancel";
    float actions_per_second_ = 10;
    float repeat_delay_ = 0.5f;
    bool force_active_ = false;
};

} // namespace engine
