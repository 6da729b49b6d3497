/*
 * Steps the vehicle along its path each frame until a step passes a point and leaves the index at
 * 0, which marks the end of the route here. That frame raises the generic events, stops further
 * stepping and books DelayStart for later.
 */
#include "missions/VehicleMovingScript.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "missions/path_follower.h"
#include "shell/GenericEventsScript.h"

void VehicleMovingScript::on_activate() {
    Once = true;
    CanMove = true;
    genericEvents = object().get_component<GenericEventsScript>();
    previousPosition = transform().position();
}

void VehicleMovingScript::on_frame() {
    if (!CanMove) return;
    const bool passed =
        path_follower::step(transform(), path, currentPathIndex, previousPosition, movementSpeed, rotationSpeed);
    if (!passed || currentPathIndex != 0 || !Once) return;
    if (GenericEventsScript* events = genericEvents.get()) events->CallEvent();
    Once = false;
    CanMove = false;
    invoke("DelayStart", end_delay);
}

const engine::call_table* VehicleMovingScript::calls() const {
    // The name must match the string given to invoke in on_frame(), since the delayed call is
    // booked by name.
    static const engine::call_table table{component::calls(),
                                          {engine::bind_call("DelayStart", &VehicleMovingScript::DelayStart)}};
    return &table;
}
