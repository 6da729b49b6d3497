/*
 * Takes the animator from its own object at creation and disables it when SetActiveAnimator is
 * called by name.
 */
#include "shell/ButtonsAnimator.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"

void ButtonsAnimator::on_create() {
    // An object without an animator leaves the handle untouched.
    if (engine::animator* a = object().get_component<engine::animator>()) Animations = *a;
}

void ButtonsAnimator::SetActiveAnimator() {
    if (engine::animator* a = Animations.get()) a->set_enabled(false);
}

const engine::call_table* ButtonsAnimator::calls() const {
    static const engine::call_table table{component::calls(),
                                          {engine::bind_call("SetActiveAnimator", &ButtonsAnimator::SetActiveAnimator)}};
    return &table;
}
