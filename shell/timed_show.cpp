/*
 * Switches an object on at once and leaves a routine of the owner to switch it off later; a null
 * object starts no routine.
 */
#include "shell/timed_show.h"

#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace timed_show {
namespace {

// The handle is taken by value because the coroutine outlives the caller's reference.
engine::routine hide_after(engine::handle<engine::scene_object> object, double seconds) {
    co_await engine::wait_real_seconds{seconds};
    if (engine::scene_object* o = object.get()) o->set_active(false);
}

} // namespace

void show_for_real_seconds(engine::component& owner, const engine::handle<engine::scene_object>& object,
                           double seconds) {
    engine::scene_object* o = object.get();
    if (o == nullptr) return;
    o->set_active(true);
    owner.start_routine(hide_after(object, seconds));
}

} // namespace timed_show
