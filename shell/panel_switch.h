#pragma once
// Menu navigation bound to a button: Switch hides the listed panels, then shows the others.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class panel_switch : public engine::component_of<panel_switch> {
public:
    std::vector<engine::handle<engine::scene_object>> hide;
    std::vector<engine::handle<engine::scene_object>> show;

    void Switch();

    const engine::call_table* calls() const override;
};
