#pragma once
// A routine handle: runs at most one routine at a time on its owner's routine runner.
//
// The handle learns that a run has ended only through the run itself (see CoroutineObject): a run that the engine
// ends because the owner's object was switched off or destroyed leaves the handle processing until Stop or a forced
// Start. Holders that can be switched off therefore Stop their handles in their deactivation step.
// A copy has the same owner and no run; a handle that goes away stops its run.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "framework/core/coroutines/i_coroutine_object_base.h"

namespace TarvikFPSRuntime {

class CoroutineObjectBase : public ICoroutineObjectBase {
public:
    ~CoroutineObjectBase() override;
    CoroutineObjectBase& operator=(const CoroutineObjectBase&) = delete;

    bool IsProcessing() const override { return coroutine.serial != 0; }
    engine::component* GetOwner() const { return owner.get(); }
    engine::routine_handle GetCoroutine() const { return coroutine; }

    // false when no run is going on; else the run is stopped and the handle is idle.
    bool Stop();

protected:
    explicit CoroutineObjectBase(engine::component& owner_component) : owner(owner_component) {}
    CoroutineObjectBase(const CoroutineObjectBase& other) : owner(other.owner) {}

    void SetOwner(engine::component& owner_component) { owner = engine::handle<engine::component>(owner_component); }
    void SetCoroutine(engine::routine_handle run) { coroutine = run; }

    // Starts the run wrapper on the owner; false when the owner is gone or its object is switched off. A wrapper
    // that ended inside the start leaves the handle idle.
    bool Begin(engine::routine wrapper);
    // Each Start counts up, so a run's own end only clears the handle while no later run replaced it.
    std::uint64_t NextGeneration() { return ++generation; }
    void EndOfRun(std::uint64_t run_generation) {
        if (run_generation == generation) coroutine = {};
    }

private:
    engine::handle<engine::component> owner;
    engine::routine_handle coroutine;
    std::uint64_t generation = 0;
};

} // namespace TarvikFPSRuntime
