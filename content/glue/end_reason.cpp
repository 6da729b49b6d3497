#include "content/glue/end_reason.h"

#include "engine/core/scene_object.h"
#include "missions/TimeUpScript.h"

void end_reason::on_activate() {
    const TimeUpScript* countdown = TimeUpScript::instance.get();
    // The time-up entry runs inside the countdown's last frame, before it marks itself run out: the time left
    // tells.
    const bool ran_out = countdown != nullptr && countdown->Current_Time_To_Complete_Level <= 0;
    if (engine::scene_object* line = time_up_line.get()) line->set_active(ran_out);
}
