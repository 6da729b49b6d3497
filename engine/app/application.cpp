/*
 * Records what the game asks of the application in a per-world object; quitting and opening an
 * address are also logged and passed to an observer. Both quality setters keep the level below the
 * current count.
 */
#include "engine/app/application.h"

#include <string>

#include "engine/app/log.h"
#include "engine/app/world_service.h"

namespace engine {

application& application::current() { return world_service<application>::get(); }

void application::quit() {
    // Set before the observer runs, so quit_requested() is already true inside it.
    quit_requested_ = true;
    log::info("application: quit requested");
    if (on_quit_) on_quit_();
}

void application::open_address(std::string_view address) {
    opened_.emplace_back(address);
    log::info("application: open address " + std::string(address));
    if (on_open_) on_open_(opened_.back());
}

void application::set_quality_level(int level, bool apply_expensive_changes) {
    if (level < 0 || level >= quality_levels_) {
        // With 6 levels, 9 becomes 5 and -3 becomes 0.
        const int clamped = level < 0 ? 0 : quality_levels_ - 1;
        log::warning("application: quality level " + std::to_string(level) + " out of range, using " +
                     std::to_string(clamped));
        level = clamped;
    }
    quality_level_ = level;
    quality_expensive_ = apply_expensive_changes;
}

void application::set_quality_level_count(int count) {
    // At least one level remains, so the highest index is never negative. Lowering the count pulls
    // the current level down without a log line.
    quality_levels_ = count < 1 ? 1 : count;
    if (quality_level_ >= quality_levels_) quality_level_ = quality_levels_ - 1;
}

} // namespace engine
