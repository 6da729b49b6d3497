// The animator's controller side: the state machine of each layer, bone poses and clip root motion.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/name_hash.h"
#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {

// Replaces the graph and builds one player per graph layer. Null leaves no players, so update()
// does nothing and layers_ keeps the states last copied into it. Parameters stay in place across a
// change of controller, with the kind and value they already had.
void animator::set_controller(std::shared_ptr<const animator_graph> graph) {
    if (updating_.on) {
        // The layers being played would go from under the update.
        log::warning("animator of '" + object().name() + "': a controller cannot change during its own update");
        return;
    }
    graph_ = std::move(graph);
    players_.clear();
    if (graph_ == nullptr) return;
    const auto& layers = graph_->layers();
    // A graph without layers leaves the layer count as it was.
    if (!layers.empty()) set_layer_count(static_cast<int>(layers.size()));
    players_.resize(layers.size());
    for (std::size_t i = 0; i < layers.size() && i < layers_.size(); ++i) {
        layers_[i].weight = layers[i].weight;
        layers_[i].ik_pass = layers[i].ik_pass;
        players_[i].start(layers[i]);
    }
    for (const animator_parameter_def& p : graph_->parameters()) {
        const std::int32_t hash = string_to_hash(p.name);
        // A value written before the controller was set wins over the default, and so does the
        // first of two declarations with one name. A default of 2.7 is stored as number 2.7,
        // integer 2 and flag true.
        if (find(hash) != nullptr) continue;
        parameter& v = parameters_[hash];
        v.kind = p.kind;
        v.number = p.default_value;
        v.integer = static_cast<int>(p.default_value);
        v.flag = p.default_value != 0;
    }
    sync_layers();
}

// Only triggers are cleared: a bool tested by the same kind of condition keeps its value after the
// transition.
void animator::use_trigger(std::int32_t hash) {
    const auto it = parameters_.find(hash);
    if (it != parameters_.end() && it->second.kind == parameter_kind::trigger) it->second.flag = false;
}

// Passes a play or cross-fade on to the layer's player, turning times into what it takes:
// normalised start times and fade lengths in seconds. It returns early when there is no player for
// the layer, which is also the case without a controller.
void animator::steer(state_call_kind kind, std::int32_t state, int layer, float time, float duration) {
    if (layer == -1) layer = 0;
    if (layer < 0 || static_cast<std::size_t>(layer) >= players_.size()) return;
    layer_player& p = players_[static_cast<std::size_t>(layer)];
    const int target = p.layer()->find(state);
    if (target < 0) {
        log::warning("animator of '" + object().name() + "': layer " + std::to_string(layer) +
                     " has no such state; it plays on as it was");
        // Copies the playing state back, so that layers_ does not show the refused one.
        sync_layers();
        return;
    }
    const float length = p.state_at(target)->def.length;
    const bool keep = time == keep_time;
    // Replaying the current state goes on from its present time; a different state starts at 0.
    const float kept = target == p.current() ? p.current_time() : 0.0f;
    switch (kind) {
    case state_call_kind::play:
        p.jump(target, keep ? kept : time);
        break;
    case state_call_kind::play_fixed:
        // Seconds to normalised: 0.5 s into a 2 s clip is 0.25.
        p.jump(target, keep ? kept : time / length);
        break;
    case state_call_kind::cross_fade: {
        const animator_graph::state* from = p.state_at(p.current());
        // The duration is a fraction of the current state's clip, not the target's: 0.25 while a 2
        // s clip plays fades over 0.5 s. With no current state the fade takes 0 s. Unlike a play,
        // keep_time here means a start from 0.
        p.fade_to(target, duration * (from != nullptr ? from->def.length : 0.0f), keep ? 0.0f : time);
        break;
    }
    case state_call_kind::cross_fade_fixed:
        p.fade_to(target, duration, keep ? 0.0f : time / length);
        break;
    }
    sync_layers();
}

// Players go first because bones and root motion depend on the states they end up in. A clip event
// may destroy the animator, hence the check before each layer and again before the object is
// touched.
void animator::update(float seconds) {
    if (graph_ == nullptr) return;
    updating_.on = true;
    for (std::size_t i = 0; i < players_.size() && !destroyed(); ++i) players_[i].update(seconds, *this);
    updating_.on = false;
    if (destroyed()) return;
    sync_layers();
    pose_bones();
    take_root_motion(seconds);
}

// Makes layers_, which current_state() reads, mirror the players. It must run after whatever moves
// a player; weights and IK flags are left alone.
void animator::sync_layers() {
    for (std::size_t i = 0; i < players_.size() && i < layers_.size(); ++i) {
        const animator_graph::state* s = players_[i].state_at(players_[i].current());
        layer_state& l = layers_[i];
        l.state = s != nullptr ? s->hash : string_to_hash("");
        if (s != nullptr) l.name.assign(s->def.name);
        l.normalized_time = players_[i].current_time();
    }
}

namespace {
// Exact: a bone that was not touched since it was posed keeps the very same numbers.
bool same(vec3 a, vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
// A quaternion and its negation are the same rotation but differ here, which costs no more than an
// extra write.
bool same(quat a, quat b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
} // namespace

// Undoes what after-frame steps did to the mapped bones since the last pose. Unmapped or destroyed
// bones are skipped, and the transform is written only where the pose differs.
void animator::pose_bones() {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (engine::transform* t = bones_[i].get()) {
            bone_pose& p = bone_poses_[i];
            if (!same(t->local_position(), p.position)) t->set_local_position(p.position);
            if (!same(t->local_rotation(), p.rotation)) {
                t->set_local_rotation(p.rotation);
                p.rotation = t->local_rotation(); // as the transform keeps it, so the next frame compares equal
            }
        }
}

// Example: root speeds of 2 and 4 units per second, a quarter through the fade, give 2 * 0.75 + 4
// * 0.25 = 2.5, so 0.05 units over 0.02 s.
void animator::take_root_motion(float seconds) {
    // Layer 0 moves the root; during a cross-fade the two clips blend by the fade's progress.
    vec3 velocity;
    float turn = 0;
    if (!players_.empty()) {
        const layer_player& p = players_[0];
        const float w = p.fade_progress();
        if (const animator_graph::state* s = p.state_at(p.current())) {
            velocity += s->def.root_velocity * (s->def.speed * (1 - w));
            turn += s->def.root_turn * s->def.speed * (1 - w);
        }
        if (const animator_graph::state* s = p.state_at(p.next())) {
            velocity += s->def.root_velocity * (s->def.speed * w);
            turn += s->def.root_turn * s->def.speed * w;
        }
    }
    // Clip velocity is in the object's own frame, so the object's rotation turns it into a
    // world-space delta. Both deltas replace those of the update before; they do not add up.
    set_root_motion(transform().rotation() * (velocity * seconds), quat::euler(0, turn * seconds, 0));
}

// The name in the result is a view into the graph, so it must not be kept beyond the graph's life,
// for instance across a change of controller. A missing layer or state gives the default info,
// with hash 0.
animator::state_info animator::info(int layer, bool next) const {
    if (layer == -1) layer = 0;
    if (layer < 0 || static_cast<std::size_t>(layer) >= players_.size()) return {};
    const layer_player& p = players_[static_cast<std::size_t>(layer)];
    const animator_graph::state* s = p.state_at(next ? p.next() : p.current());
    if (s == nullptr) return {};
    return {s->hash, s->def.name, next ? p.next_time() : p.current_time(), s->def.length, s->def.speed, s->def.loop};
}

animator::state_info animator::current_state_info(int layer) const { return info(layer, false); }
animator::state_info animator::next_state_info(int layer) const { return info(layer, true); }

// A layer counts as cross-fading exactly while its player has a next state; without a controller
// the answer is false.
bool animator::in_transition(int layer) const {
    if (layer == -1) layer = 0;
    return layer >= 0 && static_cast<std::size_t>(layer) < players_.size() &&
           players_[static_cast<std::size_t>(layer)].next() != layer_player::none;
}

float animator::transition_progress(int layer) const {
    if (layer == -1) layer = 0;
    if (layer < 0 || static_cast<std::size_t>(layer) >= players_.size()) return 0;
    return players_[static_cast<std::size_t>(layer)].fade_progress();
}

} // namespace engine
