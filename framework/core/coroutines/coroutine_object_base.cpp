/*
 * Starts and stops a handle's run through its owner component, keeping the run in `coroutine`.
 */
#include "framework/core/coroutines/coroutine_object_base.h"

#include "engine/app/log.h"

namespace TarvikFPSRuntime {

CoroutineObjectBase::~CoroutineObjectBase() { Stop(); }

bool CoroutineObjectBase::Stop() {
    if (!IsProcessing()) return false;
    // With the owner gone there is nothing to ask, but the handle is still cleared.
    if (engine::component* o = owner.get()) o->stop_routine(coroutine);
    coroutine = {};
    return true;
}

bool CoroutineObjectBase::Begin(engine::routine wrapper) {
    engine::component* o = owner.get();
    if (o == nullptr) {
        engine::log::warning("routine not started: its owner is gone");
        return false;
    }
    const engine::routine_handle run = o->start_routine(std::move(wrapper));
    if (run.serial == 0) return false;
    // The wrapper may already have run to its end inside start_routine.
    coroutine = run.running() ? run : engine::routine_handle{};
    // Also true for a run that has already ended, which leaves `coroutine` empty.
    return true;
}

} // namespace TarvikFPSRuntime
