#pragma once
// Watches the scene's panels and reports each one switched on or off. A panel is an object whose name says so
// ("Panel", "Pannel", "panel", "Complete", "Fail", "Loading", "loading"); the designers name them that way.
//
// The panels are gathered as handles when a scene has loaded (gather) and again when the world's object count
// changes (an instantiated prefab may carry one), never by name in a frame: a frame's check only reads the
// gathered handles and allocates nothing. Panels of a scene that is gone are dropped at the next gathering.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace engine {
class world;
class scene_object;
} // namespace engine

namespace runner {

class panel_watch {
public:
    using report = std::function<void(const std::string& name, bool on)>;
    explicit panel_watch(report r) : report_(std::move(r)) {}

    static bool is_panel_name(std::string_view name);
    // Drops the panels that are gone, adds the world's new ones and reports those that are new and on.
    void gather(const engine::world& w);
    // Compares every panel's state with the last check and reports the changes.
    void check(const engine::world& w);
    std::size_t watched() const { return panels_.size(); }

private:
    struct panel {
        engine::handle<engine::scene_object> object;
        bool on;
    };
    void visit(engine::scene_object& o);
    report report_;
    std::vector<panel> panels_;
    std::size_t seen_objects_ = 0; // the world's object count at the last gathering
};

} // namespace runner
