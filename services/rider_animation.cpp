/*
 * Detects a rider's fall from lean or impact and sends both through report_fall(), whose down_
 * flag stops repeats until the rider gets up.
 */
#include "services/rider_animation.h"

#include <cmath>
#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace services {

void rider_animation::report_fall() {
    if (!active_and_enabled()) {
        engine::log::warning("rider fall ignored: '" + object().name() + "' is switched off");
        return;
    }
    if (down_) return;
    // Set before raising, so a listener that reports another fall returns early instead of
    // recursing.
    down_ = true;
    on_fall.raise();
}

void rider_animation::on_physics_step() {
    if (down_) return;
    const engine::vec3 up = transform().up();
    // For a unit up vector, y is the cosine of the lean: a 60-degree limit gives 0.5, and a
    // 70-degree lean gives about 0.34, which is a fall.
    if (up.y >= std::cos(fall_angle * engine::mathf::deg2rad)) return;
    engine::log::info("rider fall: '" + object().name() + "' tipped over");
    report_fall();
}

void rider_animation::on_collision_enter(const engine::collision& contact) {
    if (down_ || !active_and_enabled()) return;
    if (contact.collider != nullptr && contact.collider->is_trigger()) return;
    if (contact.relative_velocity.length() < fall_speed) return;
    const std::string what = contact.object != nullptr ? contact.object->name() : std::string("an obstacle");
    engine::log::info("rider fall: '" + object().name() + "' ran into '" + what + "'");
    report_fall();
}

} // namespace services
