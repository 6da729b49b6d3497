#pragma once
// Watches the first-person UI manager's control sets and writes "control <name>" when the sets shown change (a set
// is shown while its camera object is on): the one set shown, several joined by "+", or "none" once every set is
// off again. The sets first seen shown are reported.
#include <cstddef>
#include <cstdint>

#include "app/trace.h"
#include "app/watch.h"
#include "engine/core/handle.h"

class UiManager;

namespace runner {

class control_watch final : public watch {
public:
    explicit control_watch(line_writer lines) : lines_(lines) {}
    void gather(const engine::world& w, const content::scene_entry* scene) override;
    void check() override;
    std::size_t watched() const override;

private:
    std::uint64_t shown() const;
    void report(std::uint64_t rows) const;

    line_writer lines_;
    engine::handle<UiManager> manager_;
    std::uint64_t last_ = 0; // bit per row of the registry (the first 64)
};

} // namespace runner
