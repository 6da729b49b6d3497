#pragma once
// An animator controller described as data, as a scene or template file would list it: parameters with their
// defaults, and layers of states (clips) joined by transitions. Times: clip lengths, event times and cross-fade
// durations in seconds; exit times and start offsets normalised (0..1 of the state's clip, 1 = its end).
// animator_graph::make checks it and resolves its names; animators share the result.
#include <string>
#include <vector>

#include "engine/anim/animator_records.h"
#include "engine/core/call_arg.h"
#include "engine/math/vec3.h"

namespace engine {

struct animator_parameter_def {
    std::string name;
    parameter_kind kind = parameter_kind::number;
    float default_value = 0; // bools and triggers: non-zero is set
};

// A call by name on the animated object's components when the clip passes `time` (seconds into the clip).
struct animation_event_def {
    float time = 0;
    std::string method;
    call_arg arg;
};

struct animator_state_def {
    std::string name;
    float length = 1; // clip seconds at speed 1
    float speed = 1;
    bool loop = true;
    std::vector<animation_event_def> events;
    // Root motion the clip gives, per second at speed 1, in the object's own frame; zero for most clips.
    vec3 root_velocity;
    float root_turn = 0; // degrees per second about the object's up axis
};

enum class condition_mode : std::uint8_t {
    if_true,   // bool set, or trigger set (the trigger is used up when the transition is taken)
    if_false,  // bool clear
    greater,   // float or int above the threshold
    less,      // float or int below the threshold
    equals,    // int equal to the threshold
    not_equal, // int other than the threshold
};

struct animator_condition_def {
    std::string parameter;
    condition_mode mode = condition_mode::if_true;
    float threshold = 0;
};

struct animator_transition_def {
    std::string from; // empty: from any state
    std::string to;
    std::vector<animator_condition_def> conditions; // all must hold
    bool has_exit_time = false;
    float exit_time = 1; // normalised; looping states pass it once per loop
    float duration = 0;  // seconds of cross-fade
    float offset = 0;    // normalised start time in the target state
};

struct animator_layer_def {
    std::string name;
    float weight = 0; // layer 0 always weighs 1
    bool ik_pass = false;
    std::vector<animator_state_def> states;
    std::string default_state; // empty: the first state
    std::vector<animator_transition_def> transitions;
};

struct animator_controller {
    std::string name;
    std::vector<animator_parameter_def> parameters;
    std::vector<animator_layer_def> layers;
};

} // namespace engine
