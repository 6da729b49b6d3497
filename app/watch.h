#pragma once
// A state the runner reads after every frame and traces when it changes (a panel switched on, the player 2 m
// further on, a result panel shown).
//
// A watch finds what it reads once, as handles, in gather(): run_session calls it for every watch when a scene has
// loaded and again whenever the world's object count has changed since the last gathering (an instantiated prefab
// may carry what is watched). check() then only reads those handles: it never searches the world and allocates
// nothing unless it writes a line. Handles of a scene that is gone read as empty; the next gathering drops them.
//
// A new watched kind of line is a class deriving from watch plus one row in the table of trace_sources.cpp.
#include <cstddef>

namespace content {
struct scene_entry;
}
namespace engine {
class world;
}

namespace runner {

class watch {
public:
    virtual ~watch() = default;
    // scene: the build list's entry of the scene loaded last; null for a scene the list does not know.
    virtual void gather(const engine::world& w, const content::scene_entry* scene) = 0;
    // Once after every frame: compares with the last check and writes a line for each change.
    virtual void check() = 0;
    // How many objects it holds handles to (a scene that went must leave none behind).
    virtual std::size_t watched() const = 0;
};

} // namespace runner
