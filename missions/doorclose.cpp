/*
 * Finds both doors' animators on the first frame, then sets the same slide parameter on each from
 * the trigger calls. No count of occupants is kept, so the latest enter or exit decides the state.
 */
#include "missions/doorclose.h"

#include "engine/anim/animator.h"
#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "shell/GarageAnim.h"

namespace {
// A missing door gives an empty handle, which slide() skips, so the other door still moves.
engine::handle<engine::animator> animator_of(const engine::handle<engine::scene_object>& door) {
    engine::scene_object* o = door.get();
    return o != nullptr ? engine::handle<engine::animator>(o->get_component<engine::animator>())
                        : engine::handle<engine::animator>{};
}
} // namespace

void doorclose::on_first_frame() {
    leftanim = animator_of(leftdoor);
    rightanim = animator_of(rightdoor);
}

void doorclose::on_trigger_enter(engine::collider& /*other*/) { slide(true); }
void doorclose::on_trigger_exit(engine::collider& /*other*/) { slide(false); }

void doorclose::slide(bool open) {
    for (const auto* a : {&leftanim, &rightanim})
        if (engine::animator* anim = a->get()) anim->set_bool(GarageAnim::slide_parameter, open);
    engine::log::info(open ? GarageAnim::opened_line : GarageAnim::closed_line);
}
