/*
 * Clicks buttons by object name and tells one observer per world about clicks. click_button only
 * picks the button; whether the click goes through is the answer of the button's own click().
 */
#include "engine/ui/event_system.h"

#include <string>

#include "engine/app/log.h"
#include "engine/app/world_service.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"

namespace engine {

namespace {
struct click_trace {
    std::function<void(const std::string&)> observer;
};
} // namespace

bool event_system::click_button(std::string_view object_name) {
    // Switched-off buttons are looked at too, so that they refuse the click with their reason.
    for (ui_button* b : world::current().find_objects_of_type<ui_button>(true)) {
        const scene_object& o = b->object();
        // The first match ends the search even if it refuses the click; a later button of the same
        // name is not tried.
        if (o.active_in_hierarchy() && o.name() == object_name) return b->click();
    }
    log::info("ui: no active button named '" + std::string(object_name) + "' to click");
    return false;
}

void event_system::set_click_observer(std::function<void(const std::string&)> fn) {
    world_service<click_trace>::get().observer = std::move(fn);
}

void event_system::report_click(const ui_button& button) {
    // Either no trace exists yet or an empty function was set, and calling an empty std::function
    // throws.
    if (click_trace* t = world_service<click_trace>::find(); t != nullptr && t->observer)
        t->observer(button.object().name());
}

} // namespace engine
