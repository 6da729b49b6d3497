#include "app/ladder_watch.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "framework/characters/controller/fp_r_controller.h"

namespace runner {

bool ladder_watch::climbing() const {
    const TarvikFPSRuntime::FPRController* rigid = rigid_.get();
    return rigid != nullptr && rigid->IsClimbing();
}

void ladder_watch::gather(const engine::world& w, const content::scene_entry* /*scene*/) {
    if (rigid_.empty())
        for (TarvikFPSRuntime::FPRController* r : w.find_objects_of_type<TarvikFPSRuntime::FPRController>())
            if (!r->object().is_template()) {
                rigid_ = r;
                break;
            }
    climbing_ = climbing();
}

void ladder_watch::check() {
    const bool now = climbing();
    if (now == climbing_) return;
    climbing_ = now;
    lines_(now ? "on" : "off");
}

std::size_t ladder_watch::watched() const { return rigid_.empty() ? 0 : 1; }

} // namespace runner
