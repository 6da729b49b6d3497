#pragma once
// Where a vehicle level stands for its UI manager: being played, or finished (its last park made, its success
// entry to follow the sensor's delay). From the finish on, and once the scene's loading panel is up, its countdown
// stands and its time-up and fail entries do nothing, so a pause and resume in the delay (which shows the driving
// controls, and the countdown under them, again) cannot time the won level up.
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"

class level_end {
public:
    void finish() { finished_ = true; }
    bool finished() const { return finished_; }

    // The countdown stands (asked every frame: no log line).
    bool stands(const engine::handle<engine::scene_object>& loading_panel) const;
    // The time-up or fail entry does nothing; the log line names the entry.
    bool closed(const engine::handle<engine::scene_object>& loading_panel, std::string_view entry) const;

private:
    bool finished_ = false;
};
