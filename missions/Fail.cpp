/*
 * Gives the shared hit counter its car-specific steps: what to freeze and which UI manager to
 * tell, logging whatever is absent.
 */
#include "missions/Fail.h"

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigid_body.h"
#include "shell/UiManagerParking.h"
#include "shell/mission_ui.h"

engine::handle<Fail> Fail::instance;

void Fail::on_create() { instance = this; }

void Fail::freeze_vehicle() {
    if (engine::scene_object* marker = object().child(mission_ui::marker_child))
        marker->set_active(false);
    else
        engine::log::warning("Fail: the car has no marker child 7");
    // Runs even without a marker, so the car still stops: forces and collisions no longer move a
    // kinematic body.
    if (auto* body = object().get_component<engine::rigid_body>())
        body->set_kinematic(true);
    else
        engine::log::warning("Fail: the car has no rigid body");
}

void Fail::fail_level() {
    if (UiManagerParking* ui = UiManagerParking::instance.get())
        ui->OnFail();
    else
        engine::log::warning("Fail: no UiManagerParking to fail the level");
}
