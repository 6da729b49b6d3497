#pragma once
// Watches the player's ladder climbing and writes "ladder on" when a climb starts and "ladder off" when it ends:
// the walking player's ladder climbing, or the rigid-body player's own. The walking player's weapon, put away for
// a climb, adds "ladder weapon hidden" once it is away during a climb and "ladder weapon back" once it is out again.
#include <cstddef>

#include "app/trace.h"
#include "app/watch.h"
#include "engine/core/handle.h"

namespace TarvikFPSRuntime {
class FPRController;
class LadderClimbSystem;
class FPInventory;
}

namespace runner {

class ladder_watch final : public watch {
public:
    explicit ladder_watch(line_writer lines) : lines_(lines) {}
    void gather(const engine::world& w, const content::scene_entry* scene) override;
    void check() override;
    std::size_t watched() const override;

private:
    bool climbing() const;

    line_writer lines_;
    engine::handle<TarvikFPSRuntime::FPRController> rigid_;
    engine::handle<TarvikFPSRuntime::LadderClimbSystem> walking_;
    engine::handle<TarvikFPSRuntime::FPInventory> inventory_;
    bool climbing_ = false;
    bool hidden_ = false; // the weapon was reported put away for a climb
};

} // namespace runner
