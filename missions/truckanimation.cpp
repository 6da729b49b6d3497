/*
 * Entry and exit both lower the ramp at once and leave the rest to delayed calls, looked up by the
 * names bound in the call table. The ramp's animator is fetched on the first frame, and the later
 * steps skip whatever is absent.
 */
#include "missions/truckanimation.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/core/values/tnc.h"
#include "shell/GarageAnim.h"

void truckanimation::on_first_frame() {
    engine::scene_object* ramp = truckplank.get();
    // An animator found on the ramp replaces one assigned beforehand; otherwise truckpark keeps
    // its value.
    if (engine::animator* a = ramp != nullptr ? ramp->get_component<engine::animator>() : nullptr) truckpark = *a;
}

void truckanimation::slide() {
    if (engine::animator* a = truckpark.get()) a->set_bool(GarageAnim::slide_parameter, true);
}

void truckanimation::set_kinematic(bool on) {
    // The body is looked up on player, not on the collider that entered.
    engine::scene_object* vehicle = player.get();
    if (engine::rigid_body* rb = vehicle != nullptr ? vehicle->get_component<engine::rigid_body>() : nullptr)
        rb->set_kinematic(on);
}

void truckanimation::on_trigger_enter(engine::collider& other) {
    if (!other.object().compare_tag(TarvikFPSRuntime::TNC::Player)) return;
    slide();
    set_kinematic(true);
    // Both calls share one delay, with the release queued first.
    invoke("kinemticfalse", release_delay);
    invoke("destroyscript", release_delay);
}

void truckanimation::on_trigger_exit(engine::collider& other) {
    if (!other.object().compare_tag(TarvikFPSRuntime::TNC::Player)) return;
    slide();
    // Leaving does not postpone a pending switch-off: after an exit 0.4 seconds past entry, the
    // entry's call is still due at 1 second, before this one at 2.4.
    invoke("destroyscript", exit_delay);
}

void truckanimation::kinemticfalse() { set_kinematic(false); }
void truckanimation::destroyscript() { object().set_active(false); }

const engine::call_table* truckanimation::calls() const {
    static const engine::call_table table{component::calls(),
                                          {engine::bind_call("kinemticfalse", &truckanimation::kinemticfalse),
                                           engine::bind_call("destroyscript", &truckanimation::destroyscript)}};
    return &table;
}
