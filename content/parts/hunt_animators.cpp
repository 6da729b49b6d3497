/*
 * Builds two animator graphs, one for ground animals and one for flying enemies, out of small
 * helpers that fill in parameter, state and transition definitions. Each controller lists its
 * parameters, then the states of a single layer, then the transitions between them, and is handed
 * to animator_graph::make at the end. States and parameters are tied together by name only, so a
 * renamed state or parameter has to be changed in its transitions as well.
 */
#include "content/parts/hunt_animators.h"

#include <initializer_list>
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_graph.h"

namespace content {
namespace {

using engine::condition_mode;

engine::animator_parameter_def param(std::string name, engine::parameter_kind kind) {
    return {std::move(name), kind, 0};
}

// Makes a transition driven by parameters. Where several conditions are given they are meant to
// hold together, as in the ways out of Run.
engine::animator_transition_def when(std::string from, std::string to,
                                     std::initializer_list<engine::animator_condition_def> conditions,
                                     float fade = 0.15f) {
    engine::animator_transition_def t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = conditions;
    t.duration = fade;
    return t;
}

// Makes a transition without conditions: it waits for the clip to play to its end, which is how
// the one-shot clips return to movement without any parameter being set.
engine::animator_transition_def after(std::string from, std::string to, float fade = 0.1f) {
    engine::animator_transition_def t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.has_exit_time = true;
    t.exit_time = 1;
    t.duration = fade;
    return t;
}

engine::animator_state_def clip(std::string name, float seconds, bool loop = true) {
    engine::animator_state_def s;
    s.name = std::move(name);
    s.length = seconds;
    s.loop = loop;
    return s;
}

// The event times are shares of the clip's length, so they move with it: a strike of 1 second
// sends OnAttack at 0.45 and OnEndAttack at 0.9, both before the clip ends.
engine::animator_state_def strike_clip(float seconds) {
    engine::animator_state_def s = clip("Attack", seconds, false);
    s.events = {{seconds * 0.45f, "OnAttack", {}}, {seconds * 0.9f, "OnEndAttack", {}}};
    return s;
}

const engine::animator_condition_def on(const char* p) { return {p, condition_mode::if_true, 0}; }
const engine::animator_condition_def off(const char* p) { return {p, condition_mode::if_false, 0}; }

} // namespace

std::shared_ptr<const engine::animator_graph> ground_animal_controller(const animal_clips& c) {
    engine::animator_controller ctl;
    ctl.name = "Ground Animal";
    ctl.parameters = {param("Moving", engine::parameter_kind::boolean), param("Run", engine::parameter_kind::boolean),
                      param("Attack", engine::parameter_kind::trigger), param("Hit", engine::parameter_kind::trigger)};
    engine::animator_layer_def base;
    base.name = "Base";
    base.weight = 1;
    // Run is the walk's stride at 0.6 of its length: a stride of 1 second gives a run cycle of
    // 0.6. Death has no transition in or out, so only a direct cross-fade reaches it.
    base.states = {clip("Idle", 2),       clip("Walk", c.stride),    clip("Run", c.stride * 0.6f),
                   strike_clip(c.attack), clip("Hit", c.hit, false), clip("Death", 1.5f, false)};
    base.default_state = "Idle";
    auto& t = base.transitions;
    for (const char* from : {"Idle", "Walk", "Run", "Hit"}) t.push_back(when(from, "Attack", {on("Attack")}, 0.1f));
    // A hit can break into an attack and an attack into a hit, but neither state lists itself, so
    // a second trigger does not restart the clip through these rows.
    for (const char* from : {"Idle", "Walk", "Run", "Attack"}) t.push_back(when(from, "Hit", {on("Hit")}, 0.05f));
    t.push_back(when("Idle", "Run", {on("Run")}));
    t.push_back(when("Idle", "Walk", {on("Moving")}));
    t.push_back(when("Walk", "Run", {on("Run")}));
    t.push_back(when("Walk", "Idle", {off("Moving")}));
    // The two ways out of Run split on Moving, so once Run is off exactly one of them applies.
    t.push_back(when("Run", "Walk", {off("Run"), on("Moving")}));
    t.push_back(when("Run", "Idle", {off("Run"), off("Moving")}));
    t.push_back(after("Attack", "Idle"));
    t.push_back(after("Hit", "Idle"));
    ctl.layers = {std::move(base)};
    return engine::animator_graph::make(ctl);
}

std::shared_ptr<const engine::animator_graph> flying_enemy_controller() {
    engine::animator_controller ctl;
    ctl.name = "Flying Enemy";
    ctl.parameters = {
        param("Flying", engine::parameter_kind::boolean),     param("FlyingFast", engine::parameter_kind::boolean),
        param("GroundIdle", engine::parameter_kind::boolean), param("Attacking", engine::parameter_kind::boolean),
        param("Hit", engine::parameter_kind::trigger),        param("TakeOff", engine::parameter_kind::trigger)};
    engine::animator_layer_def base;
    base.name = "Base";
    base.weight = 1;
    base.states = {clip("GroundIdle", 2), clip("TakeOff", 0.8f, false), clip("Fly", 0.7f),  clip("FlyFast", 0.4f),
                   strike_clip(1.0f),     clip("Hit", 0.35f, false),    clip("Fall", 0.5f), clip("Death", 1.2f, false)};
    base.default_state = "Fly";
    auto& t = base.transitions;
    t.push_back(when("GroundIdle", "TakeOff", {on("TakeOff")}, 0.1f));
    t.push_back(when("Fly", "GroundIdle", {on("GroundIdle")}));
    t.push_back(after("TakeOff", "Fly"));
    t.push_back(when("Fly", "FlyFast", {on("FlyingFast")}));
    t.push_back(when("FlyFast", "Fly", {off("FlyingFast")}));
    // Attacking is a bool, not a trigger: a strike ends in FlyFast, and while the bool is still on
    // this row leads from there into the next strike.
    for (const char* from : {"Fly", "FlyFast"}) t.push_back(when(from, "Attack", {on("Attacking")}, 0.1f));
    for (const char* from : {"GroundIdle", "Fly", "FlyFast", "Attack"})
        t.push_back(when(from, "Hit", {on("Hit")}, 0.05f));
    t.push_back(after("Attack", "FlyFast"));
    // Falls back to FlyFast even when the hit came in another state; with FlyingFast off, the row
    // above then leads on to Fly.
    t.push_back(after("Hit", "FlyFast"));
    ctl.layers = {std::move(base)};
    return engine::animator_graph::make(ctl);
}

} // namespace content
