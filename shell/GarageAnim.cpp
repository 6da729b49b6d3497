/*
 * Looks up the door's animator once on the first frame; both trigger callbacks then share slide,
 * which sets one bool on it.
 */
#include "shell/GarageAnim.h"

#include "engine/anim/animator.h"
#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "framework/core/values/tnc.h"

void GarageAnim::on_first_frame() {
    engine::scene_object* door = GarageDoor.get();
    if (engine::animator* a = door != nullptr ? door->get_component<engine::animator>() : nullptr) GarageDoorAnim = *a;
}

void GarageAnim::on_trigger_enter(engine::collider& other) { slide(other, true); }
void GarageAnim::on_trigger_exit(engine::collider& other) { slide(other, false); }

void GarageAnim::slide(engine::collider& other, bool open) {
    // Other objects neither move the door nor write a log line.
    if (!other.object().compare_tag(TarvikFPSRuntime::TNC::Player)) return;
    // Without an animator nothing moves, but the line below is still logged.
    if (engine::animator* a = GarageDoorAnim.get()) a->set_bool(slide_parameter, open);
    engine::log::info(open ? opened_line : closed_line);
}
