#pragma once
// Watches the scene's panels and reports each one switched on or off. A panel is an object whose name says so
// ("Panel", "Pannel", "panel", "Complete", "Fail", "Loading", "loading"); the designers name them that way.
#include <functional>
#include <string>
#include <unordered_map>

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

    static bool is_panel_name(const std::string& name);
    // Compares every panel's state with the last check and reports the changes.
    void check(const engine::world& w);

private:
    void visit(engine::scene_object& o);
    report report_;
    std::unordered_map<std::uint64_t, bool> last_; // by object serial
};

} // namespace runner
