#pragma once
// An object shown for a while: the "loading" objects of the video buttons stand for a few seconds of real time
// (a pause does not hold them), then hide. The wait is a routine of the owner, so it ends with the owner's object.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace timed_show {

void show_for_real_seconds(engine::component& owner, const engine::handle<engine::scene_object>& object,
                           double seconds);

} // namespace timed_show
