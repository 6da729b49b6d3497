/*
 * Flips a stored state by click or from code, with both ways raising the event through set_is_on.
 */
#include "engine/ui/ui_toggle.h"

#include "engine/app/log.h"
#include "engine/core/scene_object.h"

namespace engine {

void ui_toggle::set_is_on(bool on) {
    if (on == is_on_) return;
    // Stored before the event, so a listener that reads is_on() sees the new state.
    is_on_ = on;
    on_value_changed_.invoke(on);
}

bool ui_toggle::click() {
    if (!active_and_enabled() || !interactable_) {
        log::info("ui: click on toggle '" + object().name() +
                  "' refused: " + (interactable_ ? "not active" : "not interactable"));
        return false;
    }
    set_is_on(!is_on_);
    return true;
}

} // namespace engine
