/*
 * Each gathering walks the scene tree into objects_, and check() compares the stored switch state
 * with the present one, writing a line and flipping the state where they differ.
 */
#include "app/object_watch.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace runner {

void object_watch::visit(engine::scene_object& o) {
    // Returning here leaves out the template's children too.
    if (o.is_template()) return;
    // An object already known keeps its stored state, so a switch since the last check still gets
    // its line.
    if (known_.insert(&o).second) objects_.push_back({engine::handle<engine::scene_object>(o), o.active_self()});
    for (std::size_t i = 0; i < o.child_count(); ++i) visit(*o.child(i));
}

void object_watch::gather(const engine::world& w, const content::scene_entry* /*scene*/) {
    // Only live objects stay known, so an address reused by a new object is a new object.
    std::erase_if(objects_, [](const switched& s) { return s.object.empty(); });
    known_.clear();
    for (const switched& s : objects_) known_.insert(s.object.get());
    w.for_each_root([this](engine::scene_object& root) { visit(root); });
}

void object_watch::check() {
    for (switched& s : objects_) {
        const engine::scene_object* o = s.object.get();
        if (o == nullptr) continue;
        if (o->active_self() != s.on) {
            s.on = !s.on;
            lines_(o->name() + (s.on ? " on" : " off"));
        }
    }
}

} // namespace runner
