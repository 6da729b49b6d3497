#pragma once
// A checked animator controller with its names resolved to hashes and indices, shared by every animator that
// plays it. Faults in the data (a transition to an unknown state, a condition on an unknown parameter, a clip
// that is not longer than 0, a transition that can never fire) are logged when it is made; the faulty transition
// is left out, a faulty clip length reads as 1 s.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine {

class animator_graph {
public:
    static constexpr int any_state = -1;

    struct condition {
        std::int32_t parameter;
        parameter_kind kind;
        condition_mode mode;
        float threshold;
    };
    struct transition {
        int from; // state index or any_state
        int to;
        std::vector<condition> conditions;
        bool has_exit_time;
        float exit_time;
        float duration;
        float offset;
    };
    struct state {
        std::int32_t hash;
        animator_state_def def;
    };
    struct layer {
        std::string name;
        float weight;
        bool ik_pass;
        std::vector<state> states;
        int default_state;
        std::vector<transition> transitions; // from any state first, then in the order listed
        int find(std::int32_t hash) const;   // state index, -1 when the layer has no such state
    };

    static std::shared_ptr<const animator_graph> make(const animator_controller& controller);

    const std::string& name() const { return name_; }
    const std::vector<animator_parameter_def>& parameters() const { return parameters_; }
    const std::vector<layer>& layers() const { return layers_; }

private:
    std::string name_;
    std::vector<animator_parameter_def> parameters_;
    std::vector<layer> layers_;
};

} // namespace engine
