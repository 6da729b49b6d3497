#pragma once
// Editor metadata of the behaviour and condition classes: the entries of the designer's add menus. Each class
// carries its own as a static `Options`; ai_menu.h lists them all.
#include <string_view>

namespace TarvikFPSRuntime::AI {

struct AIBehaviourOptionsAttribute {
    std::string_view path;
    int priority = 9999; // lower first in the menu
    bool hide = false;
};

struct ConditionOptionsAttribute {
    std::string_view path;
    std::string_view description;
    bool hide = false;
};

} // namespace TarvikFPSRuntime::AI
