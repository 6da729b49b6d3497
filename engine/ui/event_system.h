#pragma once
// The scene's event system: routes presses to the widgets. Headless, tests and the runner press buttons by the
// name of their object: click_button finds the first scene object active in the hierarchy with that name that
// carries a button (in the order the buttons were added to the world) and clicks it. The click observer hears
// every click that goes through, from any source, before the button's calls run (the runner's trace).
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class ui_button;

class event_system : public component_of<event_system> {
public:
    // Records headless: the object selected first, whether navigation events are sent, and how far (pixels) a
    // press moves before it counts as a drag.
    const handle<scene_object>& first_selected() const { return first_selected_; }
    void set_first_selected(handle<scene_object> o) { first_selected_ = std::move(o); }
    bool send_navigation_events() const { return send_navigation_; }
    void set_send_navigation_events(bool on) { send_navigation_ = on; }
    int drag_threshold() const { return drag_threshold_; }
    void set_drag_threshold(int pixels) { drag_threshold_ = pixels < 0 ? 0 : pixels; }

    // False, with a log line, when no such active object exists or the button refuses the click.
    static bool click_button(std::string_view object_name);

    // Per world: a new world starts without an observer.
    static void set_click_observer(std::function<void(const std::string& object_name)> fn);
    // Called by ui_button for every click that goes through.
    static void report_click(const ui_button& button);

private:
    handle<scene_object> first_selected_;
    bool send_navigation_ = true;
    int drag_threshold_ = 10;
};

} // namespace engine
