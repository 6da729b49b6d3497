/*
 * Turns the visibility of up to three result panels into one outcome. gather() looks the panels up
 * by name and keeps handles, check() reads those handles into current_, and current() hands out
 * that reading until the next check.
 */
#include "app/outcome_watch.h"

#include "content/host/scene_catalog.h"
#include "engine/core/world.h"

namespace runner {
namespace {

engine::handle<engine::scene_object> first_named(const engine::world& w, std::string_view name) {
    if (name.empty()) return {};
    return engine::handle<engine::scene_object>(w.find(name, true));
}

bool shown(const engine::handle<engine::scene_object>& h) {
    const engine::scene_object* o = h.get();
    return o != nullptr && o->active_in_hierarchy();
}

} // namespace

const char* to_text(outcome o) {
    switch (o) {
    case outcome::success:
        return "success";
    case outcome::failed:
        return "failed";
    case outcome::time_up:
        return "time-up";
    case outcome::running:
        break;
    }
    return "running";
}

void outcome_watch::gather(const engine::world& w, const content::scene_entry* scene) {
    if (scene == nullptr) {
        // Drops the handles of the scene before; current_ keeps its last value until check() finds
        // nothing shown and sets running.
        success_ = failed_ = time_up_ = {};
        return;
    }
    success_ = first_named(w, scene->success_panel);
    failed_ = first_named(w, scene->failed_panel);
    time_up_ = first_named(w, scene->time_up_panel);
}

void outcome_watch::check() {
    // The order decides when several panels show at once: with time-up and failed both visible the
    // outcome is time_up, and success beats both.
    if (shown(success_))
        current_ = outcome::success;
    else if (shown(time_up_))
        current_ = outcome::time_up;
    else if (shown(failed_))
        current_ = outcome::failed;
    else
        current_ = outcome::running;
}

std::size_t outcome_watch::watched() const {
    return static_cast<std::size_t>(!success_.empty()) + static_cast<std::size_t>(!failed_.empty()) +
           static_cast<std::size_t>(!time_up_.empty());
}

} // namespace runner
