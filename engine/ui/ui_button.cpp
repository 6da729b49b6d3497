/*
 * Turns a press into events. The first check that fails gives the reason for the log line, and a
 * click that passes all four is reported to the event system before its own listeners run.
 */
#include "engine/ui/ui_button.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/event_system.h"

namespace engine {

bool ui_button::click() {
    const char* refused = nullptr;
    if (destroyed())
        refused = "destroyed";
    else if (!object().active_in_hierarchy())
        refused = "object not active";
    else if (!enabled())
        refused = "button switched off";
    else if (!interactable_)
        refused = "not interactable";
    if (refused != nullptr) {
        log::info("ui: click on '" + object().name() + "' refused: " + refused);
        return false;
    }
    event_system::report_click(*this);
    on_click_.invoke();
    return true;
}

} // namespace engine
