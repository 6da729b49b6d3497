#pragma once
// The rate-us button: plays the first-person menu's button sound (skipped in a scene without that menu) and
// opens the store page of the running app, without testing network access.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ui_button;
}

class RateUsButtonHandler : public engine::component_of<RateUsButtonHandler> {
public:
    engine::handle<engine::ui_button> _button;

    void on_first_frame() override;
    void RateUsButtonPressed();

    const engine::call_table* calls() const override;
};
