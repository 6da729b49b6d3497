/*
 * Keeps its own running angle and writes it each frame, overwriting other rotation changes.
 */
#include "shell/Rotate.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

void Rotate::on_first_frame() { angle = transform().euler_angles(); }

void Rotate::on_frame() {
    angle.y += degrees_per_second * engine::time().delta;
    transform().set_euler_angles(angle);
}
