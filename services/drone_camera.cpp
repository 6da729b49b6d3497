/*
 * Places the rig from the aircraft's pose after each frame.
 */
#include "services/drone_camera.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/quat.h"

namespace services {

void drone_camera::on_after_frame() {
    engine::scene_object* aircraft = target.get();
    if (!picked || aircraft == nullptr) return;
    const engine::transform& at = aircraft->transform();
    // An unrotated aircraft at (10, 5, 0) with the default offset puts the camera at (10, 8, -8).
    const engine::vec3 place = at.position() + at.rotation() * offset_behind;
    const engine::vec3 look = at.position() - place;
    // A zero offset gives no direction to look along, so the aircraft's rotation is used.
    transform().set_position_and_rotation(place, look.sqr_length() > 0 ? engine::quat::look_rotation(look.normalized())
                                                                        : at.rotation());
}

} // namespace services
