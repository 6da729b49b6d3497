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
    scene_ = scene;
    seen_objects_ = w.object_count();
    if (scene == nullptr) {
        success_ = failed_ = time_up_ = {};
        return;
    }
    success_ = first_named(w, scene->success_panel);
    failed_ = first_named(w, scene->failed_panel);
    time_up_ = first_named(w, scene->time_up_panel);
}

outcome outcome_watch::read(const engine::world& w) {
    if (w.object_count() != seen_objects_) gather(w, scene_);
    if (shown(success_)) return outcome::success;
    if (shown(time_up_)) return outcome::time_up;
    if (shown(failed_)) return outcome::failed;
    return outcome::running;
}

} // namespace runner
