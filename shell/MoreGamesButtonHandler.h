#pragma once
// The more-games button: plays the first-person menu's button sound (skipped in a scene without that menu) and
// opens MoreGamesLink (a setting of its scene), without testing network access. An empty link opens nothing.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ui_button;
}

class MoreGamesButtonHandler : public engine::component_of<MoreGamesButtonHandler> {
public:
    engine::handle<engine::ui_button> _button;
    std::string MoreGamesLink;

    void on_first_frame() override;
    void MoreGamesButtonPressed();

    const engine::call_table* calls() const override;
};
