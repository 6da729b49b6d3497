/*
 * Deactivates the whole object, not just this component, when DeactiveSelf is called by name.
 */
#include "shell/FadeOut.h"

#include "engine/core/scene_object.h"

void FadeOut::DeactiveSelf() { object().set_active(false); }

const engine::call_table* FadeOut::calls() const {
    static const engine::call_table table{component::calls(), {engine::bind_call("DeactiveSelf", &FadeOut::DeactiveSelf)}};
    return &table;
}
