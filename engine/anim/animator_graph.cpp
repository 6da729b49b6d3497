/*
 * Turns an animator controller described as data into the checked, read-only graph that animators
 * play. The work runs layer by layer: states are copied and hashed first, because the default
 * state and the transitions are then resolved to indices by looking them up among those states. A
 * fault is logged and that entry patched or dropped, so a graph always comes back, even from bad
 * data.
 */
#include "engine/anim/animator_graph.h"

#include <algorithm>

#include "engine/anim/name_hash.h"
#include "engine/app/log.h"

namespace engine {
namespace {

void fault(const animator_controller& c, const std::string& what) {
    log::error("animator controller '" + c.name + "': " + what);
}

const animator_parameter_def* find_parameter(const animator_controller& c, const std::string& name) {
    for (const auto& p : c.parameters)
        if (p.name == name) return &p;
    return nullptr;
}

} // namespace

// Linear search in listed order: with two states of one name, the first is found and the second
// cannot be reached by name.
int animator_graph::layer::find(std::int32_t hash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const animator_graph> animator_graph::make(const animator_controller& c) {
    auto g = std::make_shared<animator_graph>();
    g->name_ = c.name;
    g->parameters_ = c.parameters;
    for (std::size_t li = 0; li < c.layers.size(); ++li) {
        const animator_layer_def& ld = c.layers[li];
        layer l{ld.name, li == 0 ? 1.0f : ld.weight, ld.ik_pass || li == 0, {}, 0, {}};
        for (const animator_state_def& sd : ld.states) {
            state s{string_to_hash(sd.name), sd};
            // Written as a negation so that a NaN length is caught too. Playback divides fixed
            // times by the length, so it must stay above 0.
            if (!(s.def.length > 0)) {
                fault(c, "state '" + sd.name + "' has a clip length of " + std::to_string(sd.length) + "; 1 s used");
                s.def.length = 1;
            }
            l.states.push_back(std::move(s));
        }
        // The empty layer is still added, which keeps graph layer numbers equal to those in the
        // data.
        if (l.states.empty()) fault(c, "layer '" + ld.name + "' has no states");
        if (!ld.default_state.empty()) {
            l.default_state = std::max(0, l.find(string_to_hash(ld.default_state)));
            if (l.find(string_to_hash(ld.default_state)) < 0)
                fault(c, "layer '" + ld.name + "' starts in unknown state '" + ld.default_state + "'");
        }
        // Any-state transitions are tried before those of the current state.
        for (const bool any_pass : {true, false})
            for (const animator_transition_def& td : ld.transitions) {
                if (td.from.empty() != any_pass) continue;
                const std::string label = "transition '" + td.from + "' -> '" + td.to + "'";
                // any_state and a failed lookup are both -1, so the check below also looks at
                // whether a source was named.
                const int from = td.from.empty() ? any_state : l.find(string_to_hash(td.from));
                const int to = l.find(string_to_hash(td.to));
                if ((from < 0 && !td.from.empty()) || to < 0) {
                    fault(c, label + " names a state layer '" + ld.name + "' does not have; left out");
                    continue;
                }
                if (!td.has_exit_time && td.conditions.empty()) {
                    fault(c, label + " has neither conditions nor an exit time; left out");
                    continue;
                }
                transition t{from, to, {}, td.has_exit_time, td.exit_time, std::max(0.0f, td.duration), td.offset};
                bool ok = true;
                for (const animator_condition_def& cd : td.conditions) {
                    const animator_parameter_def* p = find_parameter(c, cd.parameter);
                    if (p == nullptr) {
                        fault(c, label + " tests unknown parameter '" + cd.parameter + "'; left out");
                        // One unresolved condition drops the whole transition; without that
                        // condition it would fire more readily than the data asks.
                        ok = false;
                        break;
                    }
                    t.conditions.push_back({string_to_hash(cd.parameter), p->kind, cd.mode, cd.threshold});
                }
                if (ok) l.transitions.push_back(std::move(t));
            }
        g->layers_.push_back(std::move(l));
    }
    return g;
}

} // namespace engine
