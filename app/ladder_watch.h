#pragma once
// Watches the player's ladder climbing and writes "ladder on" when a climb starts and "ladder off" when it ends,
// for the rigid-body player's own climbing.
#include <cstddef>

#include "app/trace.h"
#include "app/watch.h"
#include "engine/core/handle.h"

namespace TarvikFPSRuntime {
class FPRController;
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
    bool climbing_ = false;
};

} // namespace runner
