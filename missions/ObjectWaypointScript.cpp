/*
 * Moves a ship along its path until a ram or the debug switch ends the patrol, then blackens its
 * materials and sinks it. Once is the state these steps share: while it is true the ship moves and
 * a trigger can count, and start_sinking clears it before starting SinkShip. Activation sets it
 * again and takes the present position as the previous one for the next path step.
 */
#include "missions/ObjectWaypointScript.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/colour.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/values/tnc.h"
#include "missions/path_follower.h"
#include "services/car_controller.h"
#include "services/sound_player.h"

void ObjectWaypointScript::on_activate() {
    Once = true;
    previousPosition = transform().position();
}

void ObjectWaypointScript::on_frame() {
    if (Once) path_follower::step(transform(), path, currentPathIndex, previousPosition, movementSpeed, rotationSpeed);
    if (!DebugDestruction) return;
    // On a ship already sinking the switch only repeats Destruction; a second SinkShip would lower
    // Currenty twice per frame.
    if (Once) start_sinking();
    Destruction();
    DebugDestruction = false;
}

void ObjectWaypointScript::on_trigger_enter(engine::collider& other) {
    if (!Once) return;
    const engine::scene_object& o = other.object();
    // The vehicle test searches the parents too, since the entering collider may sit on a child
    // part of the car.
    if (!o.compare_tag(TarvikFPSRuntime::TNC::Player) && o.get_component_in_parent<services::car_controller>(true) == nullptr) return;
    Destruction();
    start_sinking();
    if (services::sound_player* sounds = services::sound_player::instance()) {
        // The stop comes first, as after play_effect it could cut off the explosion as well.
        sounds->stop();
        sounds->play_effect(explosion_sound);
    }
}

void ObjectWaypointScript::start_sinking() {
    Once = false;
    CurrentPosition = transform().position();
    Currenty = CurrentPosition.y;
    start_routine(SinkShip());
}

void ObjectWaypointScript::Destruction() {
    if (engine::scene_object* p = particle.get()) p->set_active(true);
    for (const auto& handle : AllMeshes) {
        engine::mesh_renderer* r = handle.get();
        if (r == nullptr) continue;
        std::vector<std::shared_ptr<engine::material>> list = r->material_instances();
        for (const auto& m : list) {
            if (!m) continue;
            m->set_main_colour(engine::colour::black());
            m->disable_keyword(emission_keyword);
        }
        r->set_material_instances(std::move(list));
    }
}

engine::routine ObjectWaypointScript::SinkShip() {
    // The floor is fixed once from the starting height: rammed at y = 2 with DownHeight 10, the
    // ship ends at -8.
    const float floor = Currenty - DownHeight;
    while (Currenty > floor) {
        Currenty -= DownSpeed * engine::time().delta;
        // Keeps the last step from overshooting: from -7.98, a step of 3 * 0.02 would reach -8.04,
        // so it is set to -8 and the loop ends.
        if (Currenty < floor) Currenty = floor;
        // x and z are read afresh each frame, so only the height is forced here.
        const engine::vec3 at = transform().position();
        transform().set_position({at.x, Currenty, at.z});
        co_await engine::next_frame{};
    }
}
