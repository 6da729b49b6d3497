#pragma once
// Watches the scene's panels and writes "<name> on" or "<name> off" as each one switches. A panel is an object
// whose name says so ("Panel", "Pannel", "panel", "Complete", "Fail", "Loading", "loading"); the designers name
// them that way. A panel first seen switched on is reported; one first seen off is only remembered.
#include <cstddef>
#include <string_view>
#include <vector>

#include "app/trace.h"
#include "app/watch.h"
#include "engine/core/handle.h"

namespace engine {
class scene_object;
}

namespace runner {

class panel_watch final : public watch {
public:
    explicit panel_watch(line_writer lines) : lines_(lines) {}

    static bool is_panel_name(std::string_view name);
    // Drops the panels that are gone, adds the world's new ones and reports those that are new and on.
    void gather(const engine::world& w, const content::scene_entry* scene) override;
    void check() override;
    std::size_t watched() const override { return panels_.size(); }

private:
    struct panel {
        engine::handle<engine::scene_object> object;
        bool on;
    };
    void visit(engine::scene_object& o);
    void report(const engine::scene_object& o, bool on) const;

    line_writer lines_;
    std::vector<panel> panels_;
};

} // namespace runner
