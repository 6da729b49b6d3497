#pragma once
// Everything one run of the app owns, hung from one object: the world (and with it the world services and the
// scheduler), the world's physics, the scene manager over the build list, and the process-wide statics of every
// layer (engine/app/statics.h: the engine's own, the framework's services and hooks, the game's counters).
//
// A run starts clean: the statics are reset before the world is made. reset() ends the run in one place: the
// scene manager, the physics and then the world go (destruction steps still run and may still use the statics),
// then the statics are reset again, so a second run in the same process starts as a fresh app.
// One run context at a time.
#include <memory>

#include "engine/scene/scene_list.h"

namespace engine {

class world;
class physics_world;
class scene_manager;

class run_context {
public:
    // The live run context; null when none.
    static run_context* current();

    explicit run_context(scene_list scenes);
    ~run_context();
    run_context(const run_context&) = delete;
    run_context& operator=(const run_context&) = delete;

    // Valid until reset().
    engine::world& world() { return *world_; }
    const engine::world& world() const { return *world_; }
    physics_world& physics() { return *physics_; }
    scene_manager& scenes() { return *scenes_; }
    const scene_manager& scenes() const { return *scenes_; }
    bool live() const { return world_ != nullptr; }

    // Ends the run; a second call does nothing.
    void reset();

private:
    std::unique_ptr<engine::world> world_;
    std::unique_ptr<physics_world> physics_;
    std::unique_ptr<scene_manager> scenes_;
};

} // namespace engine
