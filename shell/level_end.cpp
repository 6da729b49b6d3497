/*
 * Combines the finished flag with the loading panel's state to tell when a level can no longer be
 * lost.
 */
#include "shell/level_end.h"

#include <string>

#include "engine/app/log.h"
#include "shell/mission_ui.h"

bool level_end::stands(const engine::handle<engine::scene_object>& loading_panel) const {
    return finished_ || mission_ui::panel_up(loading_panel);
}

bool level_end::closed(const engine::handle<engine::scene_object>& loading_panel, std::string_view entry) const {
    // Tested first, so a won level being left logs only this reason.
    if (mission_ui::leaving(loading_panel, entry)) return true;
    if (!finished_) return false;
    engine::log::info("mission UI: " + std::string(entry) + " ignored, the level is won");
    return true;
}
