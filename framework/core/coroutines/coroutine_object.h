#pragma once
// Routine handles for routines of no, one or two arguments: CoroutineObject<>, CoroutineObject<T>,
// CoroutineObject<T1, T2>. `routine` is the function that makes the routine to run; Start captures the arguments
// given then.
//
// Start: while a run goes on and force is false, refused (false; nothing changes). Otherwise the run going on is
// stopped, the routine stored and the run wrapper started, which runs the routine to its end and then leaves the
// handle idle. Start also answers false when the owner's object is switched off (the engine refuses the run).
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/routine.h"
#include "framework/core/coroutines/coroutine_object_base.h"

namespace TarvikFPSRuntime {

template <class... Args>
class CoroutineObject final : public CoroutineObjectBase {
public:
    using Routine = std::function<engine::routine(Args...)>;

    explicit CoroutineObject(engine::component& owner_component) : CoroutineObjectBase(owner_component) {}
    CoroutineObject(const CoroutineObject& other) : CoroutineObjectBase(other), routine(other.routine) {}

    bool Start(Routine r, Args... args, bool force = false) {
        if (IsProcessing() && !force) return false;
        Stop();
        SetRoutine(std::move(r));
        return Begin(Process(NextGeneration(), args...));
    }

    const Routine& GetRoutine() const { return routine; }

private:
    void SetRoutine(Routine r) { routine = std::move(r); }

    // The run wrapper: the routine run to its end as a nested run, then the handle is idle.
    engine::routine Process(std::uint64_t run_generation, Args... args) {
        engine::routine inner = routine ? routine(args...) : engine::routine{};
        co_await inner;
        EndOfRun(run_generation);
    }

    Routine routine;
};

} // namespace TarvikFPSRuntime
