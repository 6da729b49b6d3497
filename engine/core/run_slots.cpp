/*
 * Holds the one storage behind current_run().
 */
#include "engine/core/run_slots.h"

namespace engine {

// constinit refuses to compile an initialiser that needs run-time code.
constinit run_slots process_run_slots{};

} // namespace engine
