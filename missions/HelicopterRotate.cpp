/*
 * Turns each rotor by speed times frame time: 1000 at 0.02 s gives 20 degrees. Empty handles are
 * skipped.
 */
#include "missions/HelicopterRotate.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

void HelicopterRotate::on_frame() {
    const float degrees = rotationSpeed * engine::time().delta;
    for (const auto& rotor : elisa)
        if (engine::scene_object* o = rotor.get()) o->transform().rotate({0, degrees, 0});
}
