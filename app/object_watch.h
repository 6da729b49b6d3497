#pragma once
// Under --trace objects: writes "<name> on" or "<name> off" for every scene object switched on or off (its own
// switch, not a parent's), panels or not: the not-enough-coins panels, the pause menu, a level's lock and completed
// marks. Objects first seen are only remembered. It reads every object after every frame, so it is left out of the
// default trace.
#include <cstddef>
#include <unordered_set>
#include <vector>

#include "app/trace.h"
#include "app/watch.h"
#include "engine/core/handle.h"

namespace engine {
class scene_object;
}

namespace runner {

class object_watch final : public watch {
public:
    explicit object_watch(line_writer lines) : lines_(lines) {}

    void gather(const engine::world& w, const content::scene_entry* scene) override;
    void check() override;
    std::size_t watched() const override { return objects_.size(); }

private:
    struct switched {
        engine::handle<engine::scene_object> object;
        bool on;
    };
    void visit(engine::scene_object& o);

    line_writer lines_;
    std::vector<switched> objects_;
    std::unordered_set<const engine::scene_object*> known_; // the objects_ of the gathering under way
};

} // namespace runner
