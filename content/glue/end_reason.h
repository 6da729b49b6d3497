#pragma once
// Scene glue of the level-failed panel: when the panel shows because the countdown ran out, its "time's up" line
// shows with it; after any other failure it stays hidden.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class end_reason : public engine::component_of<end_reason> {
public:
    engine::handle<engine::scene_object> time_up_line;

    void on_activate() override;
};
