/*
 * Hides before it shows, so a panel standing in both lists ends up visible; empty handles are
 * skipped in either pass.
 */
#include "shell/panel_switch.h"

#include "engine/core/scene_object.h"

void panel_switch::Switch() {
    for (const auto& o : hide)
        if (engine::scene_object* p = o.get()) p->set_active(false);
    for (const auto& o : show)
        if (engine::scene_object* p = o.get()) p->set_active(true);
}

const engine::call_table* panel_switch::calls() const {
    static const engine::call_table table{nullptr, {engine::bind_call("Switch", &panel_switch::Switch)}};
    return &table;
}
