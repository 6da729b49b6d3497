/*
 * Turns its object a little each frame until a bound call sets the stop flag, which nothing here
 * clears again.
 */
#include "missions/RotateWheels.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

void RotateWheels::on_frame() {
    if (!stopRotation) transform().rotate(Speed * engine::time().unscaled_delta);
}

const engine::call_table* RotateWheels::calls() const {
    static const engine::call_table table{component::calls(),
                                          {engine::bind_call("StopWheelsRotate", &RotateWheels::StopWheelsRotate)}};
    return &table;
}
