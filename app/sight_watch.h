#pragma once
// Watches the scoped guns' sights and traces them: "sight on" when a sight switches on (the scope's view, camera
// and reticle), "sight clear" when its view has faded in all the way (white), "sight off" when it switches off
// again. Sights are gathered with the other watches, switched off ones too (the gun may be put away).
#include <cstddef>
#include <vector>

#include "app/trace.h"
#include "app/watch.h"
#include "engine/core/handle.h"

class WeaponSniperSightHandler;

namespace runner {

class sight_watch final : public watch {
public:
    explicit sight_watch(line_writer lines) : lines_(lines) {}

    void gather(const engine::world& w, const content::scene_entry* scene) override;
    void check() override;
    std::size_t watched() const override { return sights_.size(); }

private:
    enum class look : unsigned char { off, on, clear };
    struct sight {
        engine::handle<WeaponSniperSightHandler> handler;
        look last;
    };
    static look look_of(const WeaponSniperSightHandler& h);

    line_writer lines_;
    std::vector<sight> sights_;
};

} // namespace runner
