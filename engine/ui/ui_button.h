#pragma once
// A button: a click raises on_click (bound calls from the scene, then code listeners) only while the button is
// interactable and its component active and enabled; a refused click writes a log line and returns false.
// The target graphic is the graphic that shows the button's state (scene data; it is not drawn headless).
#include "engine/core/event_list.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class ui_button : public component_of<ui_button> {
public:
    bool interactable() const { return interactable_; }
    void set_interactable(bool on) { interactable_ = on; }

    const handle<ui_graphic>& target_graphic() const { return target_graphic_; }
    void set_target_graphic(handle<ui_graphic> g) { target_graphic_ = std::move(g); }

    event_list<>& on_click() { return on_click_; }

    // A press and release on the button, as a player's finger would make it. True when it went through.
    bool click();

private:
    bool interactable_ = true;
    handle<ui_graphic> target_graphic_;
    event_list<> on_click_;
};

} // namespace engine
