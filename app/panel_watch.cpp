#include "app/panel_watch.h"

#include <array>
#include <string_view>

#include "engine/core/world.h"

namespace runner {

bool panel_watch::is_panel_name(const std::string& name) {
    static constexpr std::array<std::string_view, 7> marks{"Panel", "Pannel",  "panel",  "Complete",
                                                           "Fail",  "Loading", "loading"};
    for (auto m : marks)
        if (name.find(m) != std::string::npos) return true;
    return false;
}

void panel_watch::visit(engine::scene_object& o) {
    if (o.is_template()) return;
    if (is_panel_name(o.name())) {
        const bool on = o.active_in_hierarchy();
        auto [it, added] = last_.try_emplace(o.id().serial, on);
        // A panel first seen switched on is reported; one first seen off is only remembered.
        if ((added && on) || (!added && it->second != on)) report_(o.name(), on);
        it->second = on;
    }
    for (std::size_t i = 0; i < o.child_count(); ++i) visit(*o.child(i));
}

void panel_watch::check(const engine::world& w) {
    for (engine::scene_object* root : w.roots()) visit(*root);
}

} // namespace runner
