#pragma once
// How the level ended, read from the result panels the build list names for the scene: the first object of each
// name (active or not), found once per gathering (a scene load, a change in the world's object count) and then read
// through its handle each frame.
#include <cstddef>

#include "engine/core/handle.h"

namespace content {
struct scene_entry;
}
namespace engine {
class world;
class scene_object;
} // namespace engine

namespace runner {

enum class outcome { running, success, failed, time_up };
const char* to_text(outcome o);

class outcome_watch {
public:
    // The scene's result panels; a scene the build list does not know has none.
    void gather(const engine::world& w, const content::scene_entry* scene);
    outcome read(const engine::world& w);

private:
    const content::scene_entry* scene_ = nullptr;
    engine::handle<engine::scene_object> success_, failed_, time_up_;
    std::size_t seen_objects_ = 0;
};

} // namespace runner
