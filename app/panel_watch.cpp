#include "app/panel_watch.h"

#include <algorithm>
#include <array>

#include "engine/core/world.h"

namespace runner {

// Matches a mark anywhere in the name, with case: "LevelComplete" is a panel, "level complete" is
// not.
bool panel_watch::is_panel_name(std::string_view name) {
    static constexpr std::array<std::string_view, 7> marks{"Panel", "Pannel",  "panel",  "Complete",
                                                           "Fail",  "Loading", "loading"};
    for (auto m : marks)
        if (name.find(m) != std::string_view::npos) return true;
    return false;
}

void panel_watch::report(const engine::scene_object& o, bool on) const { lines_(o.name() + (on ? " on" : " off")); }

void panel_watch::visit(engine::scene_object& o) {
    if (o.is_template()) return;
    if (is_panel_name(o.name())) {
        const bool known = std::ranges::any_of(panels_, [&](const panel& p) { return p.object == &o; });
        if (!known) {
            const bool on = o.active_in_hierarchy();
            panels_.push_back({engine::handle<engine::scene_object>(o), on});
            // A panel first seen switched on is reported; one first seen off is only remembered.
            if (on) report(o, true);
        }
    }
    for (std::size_t i = 0; i < o.child_count(); ++i) visit(*o.child(i));
}

void panel_watch::gather(const engine::world& w, const content::scene_entry* /*scene*/) {
    std::erase_if(panels_, [](const panel& p) { return p.object.empty(); });
    for (engine::scene_object* root : w.roots()) visit(*root);
}

void panel_watch::check() {
    for (panel& p : panels_) {
        const engine::scene_object* o = p.object.get();
        // A destroyed panel goes without a line (its scene went); the next gathering drops it.
        if (o == nullptr) continue;
        const bool on = o->active_in_hierarchy();
        if (on != p.on) {
            p.on = on;
            report(*o, on);
        }
    }
}

} // namespace runner
