#pragma once
// Scene glue: raises its designer event each time its object shows, in place of a panel's intro animation
// (which calls, say, the level-complete count-up or the menu's tutorial layout when it plays).
#include "engine/core/component.h"
#include "engine/core/event_list.h"

class on_shown : public engine::component_of<on_shown> {
public:
    engine::event_list<> shown;

    void on_activate() override { shown.invoke(); }
};
