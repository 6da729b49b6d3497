#pragma once
// Where the run's current world and scene manager are found: one process-wide pair of slots instead of a pointer per
// class, so that the one object that owns a run (engine::run_context) and the objects that fill the slots agree on
// what "the current run" is. The world and the scene manager fill their slot when made and empty it when they go;
// null means none.
namespace engine {

class world;
class scene_manager;

struct run_slots {
    world* current_world = nullptr;
    scene_manager* current_scenes = nullptr;
};

// Constant-initialised, so it is there before any static constructor asks for a world.
extern constinit run_slots process_run_slots;
inline run_slots& current_run() { return process_run_slots; }

} // namespace engine
