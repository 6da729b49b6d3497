#include "services/rider_animation.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"

namespace services {

void rider_animation::report_fall() {
    if (!active_and_enabled()) {
        engine::log::warning("rider fall ignored: '" + object().name() + "' is switched off");
        return;
    }
    if (down_) return;
    down_ = true;
    on_fall.raise();
}

} // namespace services
