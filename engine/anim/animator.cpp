/*
 * Stores an animator's parameters, layer states, root motion and bone map, and runs its per-frame
 * animate phase. Overloads taking a name hash it, then join the hash overloads in write for
 * parameters or change_state for states, which log the call and update the stored values. When a
 * controller is set, state changes are also handed to steer. Code that changes a layer goes
 * through layer_at, which warns about a bad index, while the readers fall back quietly. In
 * animate, update may fire events, root motion comes next and IK last, and component callbacks can
 * switch the animator off between these steps.
 */
#include "engine/anim/animator.h"

#include <string>

#include "engine/anim/animator_system.h"
#include "engine/anim/name_hash.h"
#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

const animator::layer_state& no_layer() {
    // Static, so the reference handed out for a layer that does not exist stays valid after the
    // call; it reads as weight 0, state 0 and IK off.
    static const animator::layer_state empty{};
    return empty;
}

} // namespace

// Layer 0 exists from construction, so the default layer can be used before any scene data is
// applied.
animator::animator() { set_layer_count(1); }

void animator::on_create() { animator_system::enrol(*this); }

// ---- layers ----------------------------------------------------------------------------------------------------

void animator::set_layer_count(int count) {
    if (count < 1 || count > max_layers) {
        log::warning("animator layer count " + std::to_string(count) + " refused (1.." + std::to_string(max_layers) +
                     ")");
        return;
    }
    // Only layers beyond the old count get defaults; the others keep their state and weight. Going
    // from 1 to 3 sets up layers 1 and 2 with weight 0 and leaves layer 0 alone. Shrinking drops
    // the tail and the loop does not run.
    const std::size_t old = layers_.size();
    layers_.resize(static_cast<std::size_t>(count));
    for (std::size_t i = old; i < layers_.size(); ++i) {
        layers_[i].weight = i == 0 ? 1.0f : 0.0f;
        layers_[i].ik_pass = i == 0;
        layers_[i].state = string_to_hash("");
    }
}

// Write access to a layer, with -1 mapped to 0. Callers must test for null, and must not keep the
// pointer across a change of the layer count, which may move the elements. The text in what only
// serves the warning.
animator::layer_state* animator::layer_at(int layer, const char* what) {
    if (layer == -1) layer = 0;
    if (layer < 0 || layer >= layer_count()) {
        log::warning(std::string("animator: ") + what + " on layer " + std::to_string(layer) + ", which '" +
                     object().name() + "' does not have");
        return nullptr;
    }
    return &layers_[static_cast<std::size_t>(layer)];
}

// An absent layer reads as weight 0 with no warning, unlike the setter.
float animator::layer_weight(int layer) const { return current_state(layer).weight; }

void animator::set_layer_weight(int layer, float weight) {
    if (layer_state* l = layer_at(layer, "layer weight")) l->weight = weight;
}

bool animator::ik_pass(int layer) const { return current_state(layer).ik_pass; }

void animator::set_ik_pass(int layer, bool on) {
    if (layer_state* l = layer_at(layer, "IK pass")) l->ik_pass = on;
}

// ---- parameters ------------------------------------------------------------------------------------------------

const animator::parameter* animator::find(std::int32_t hash) const {
    const auto it = parameters_.find(hash);
    return it == parameters_.end() ? nullptr : &it->second;
}

void animator::write(parameter_kind kind, std::int32_t hash, float number, int integer, bool flag) {
    // Creates the entry on first use. Kind and all three values are replaced together, so writing
    // a bool over a float parameter also resets its number to 0. The log entry has no integer
    // field; integers reach it through number.
    parameter& p = parameters_[hash];
    p.kind = kind;
    p.number = number;
    p.integer = integer;
    p.flag = flag;
    parameter_writes_.push({kind, hash, number, flag});
}

void animator::set_bool(std::string_view name, bool value) { set_bool(string_to_hash(name), value); }
void animator::set_bool(std::int32_t hash, bool value) { write(parameter_kind::boolean, hash, 0, 0, value); }
void animator::set_integer(std::string_view name, int value) { set_integer(string_to_hash(name), value); }
void animator::set_integer(std::int32_t hash, int value) {
    // Stored in both forms, so get_float on an integer set to 7 gives 7.0. Above 2^24 the float
    // copy may be rounded, while get_integer stays exact.
    write(parameter_kind::integer, hash, static_cast<float>(value), value, false);
}
void animator::set_float(std::string_view name, float value) { set_float(string_to_hash(name), value); }
void animator::set_float(std::int32_t hash, float value) {
    // The integer copy drops the fraction towards zero: 2.9 reads as 2 and -2.9 as -2 through
    // get_integer.
    write(parameter_kind::number, hash, value, static_cast<int>(value), false);
}
void animator::set_trigger(std::string_view name) { set_trigger(string_to_hash(name)); }
void animator::set_trigger(std::int32_t hash) { write(parameter_kind::trigger, hash, 0, 0, true); }
void animator::reset_trigger(std::string_view name) { reset_trigger(string_to_hash(name)); }
// Clears the flag but keeps the entry, so has_parameter stays true.
void animator::reset_trigger(std::int32_t hash) { write(parameter_kind::trigger, hash, 0, 0, false); }

bool animator::get_bool(std::string_view name) const { return get_bool(string_to_hash(name)); }
bool animator::get_bool(std::int32_t hash) const {
    const parameter* p = find(hash);
    // The kind is not checked: a parameter last written as a number reads false, because write
    // cleared its flag.
    return p != nullptr && p->flag;
}
int animator::get_integer(std::string_view name) const { return get_integer(string_to_hash(name)); }
int animator::get_integer(std::int32_t hash) const {
    const parameter* p = find(hash);
    return p == nullptr ? 0 : p->integer;
}
float animator::get_float(std::string_view name) const { return get_float(string_to_hash(name)); }
float animator::get_float(std::int32_t hash) const {
    const parameter* p = find(hash);
    return p == nullptr ? 0.0f : p->number;
}
bool animator::has_parameter(std::string_view name) const { return has_parameter(string_to_hash(name)); }
bool animator::has_parameter(std::int32_t hash) const { return find(hash) != nullptr; }

// ---- states ----------------------------------------------------------------------------------------------------

void animator::change_state(state_call_kind kind, std::int32_t state, std::string_view name, int layer, float time,
                            float duration) {
    // Logged before the layer is checked and with the layer as asked, so a refused call still
    // appears and -1 is not turned into 0.
    state_calls_.push({kind, state, layer, time, duration});
    layer_state* l = layer_at(layer, "state change");
    if (l == nullptr) return;
    const bool fixed = kind == state_call_kind::play_fixed || kind == state_call_kind::cross_fade_fixed;
    // Must be worked out before the state is overwritten below. The marker is minus infinity, so
    // the exact comparison is reliable and no finite start time can match it.
    const bool keep = time == keep_time && l->state == state;
    if (!keep) {
        // A fixed time is in seconds and goes into start_offset, leaving normalized_time at 0. A
        // start of 0.5 gives normalized_time 0.5 and offset 0 for play, but 0 and 0.5 for
        // play_in_fixed_time. Asking to keep the time of a different state gives 0 for both.
        l->normalized_time = fixed || time == keep_time ? 0.0f : time;
        l->start_offset = fixed && time != keep_time ? time : 0.0f;
    }
    // Asking again by hash for the state already current keeps its known name; a hash call for
    // another state clears it, so no stale name remains. This compares with the old state, so it
    // must precede the assignment below.
    if (l->state != state || !name.empty()) l->name.assign(name);
    l->state = state;
    if (graph_ != nullptr) steer(kind, state, layer, time, duration);
}

void animator::play(std::string_view state, int layer, float normalized_time) {
    // The text is passed along with the hash so that the layer can store a readable name; the hash
    // overloads pass an empty one.
    change_state(state_call_kind::play, string_to_hash(state), state, layer, normalized_time, 0);
}
void animator::play(std::int32_t state, int layer, float normalized_time) {
    change_state(state_call_kind::play, state, {}, layer, normalized_time, 0);
}
void animator::play_in_fixed_time(std::string_view state, int layer, float fixed_time) {
    change_state(state_call_kind::play_fixed, string_to_hash(state), state, layer, fixed_time, 0);
}
void animator::play_in_fixed_time(std::int32_t state, int layer, float fixed_time) {
    change_state(state_call_kind::play_fixed, state, {}, layer, fixed_time, 0);
}
void animator::cross_fade(std::string_view state, float normalized_duration, int layer, float normalized_time) {
    change_state(state_call_kind::cross_fade, string_to_hash(state), state, layer, normalized_time,
                 normalized_duration);
}
void animator::cross_fade(std::int32_t state, float normalized_duration, int layer, float normalized_time) {
    change_state(state_call_kind::cross_fade, state, {}, layer, normalized_time, normalized_duration);
}
void animator::cross_fade_in_fixed_time(std::string_view state, float seconds, int layer, float fixed_time) {
    change_state(state_call_kind::cross_fade_fixed, string_to_hash(state), state, layer, fixed_time, seconds);
}
void animator::cross_fade_in_fixed_time(std::int32_t state, float seconds, int layer, float fixed_time) {
    change_state(state_call_kind::cross_fade_fixed, state, {}, layer, fixed_time, seconds);
}

// The reference points into the layer list, so do not hold it across a change of the layer count.
const animator::layer_state& animator::current_state(int layer) const {
    if (layer == -1) layer = 0;
    if (layer < 0 || layer >= layer_count()) return no_layer();
    return layers_[static_cast<std::size_t>(layer)];
}

bool animator::state_is(int layer, std::string_view name) const { return state_is(layer, string_to_hash(name)); }

bool animator::state_is(int layer, std::int32_t hash) const {
    if (layer == -1) layer = 0;
    // Checks the range itself instead of using current_state, whose fallback has state 0 and would
    // make a hash of 0 match on an absent layer.
    return layer >= 0 && layer < layer_count() && layers_[static_cast<std::size_t>(layer)].state == hash;
}

void animator::set_current_state(int layer, std::string_view name, float normalized_time) {
    if (layer_state* l = layer_at(layer, "set state")) {
        l->state = string_to_hash(name);
        l->name.assign(name);
        l->normalized_time = normalized_time;
        l->start_offset = 0;
        // Goes straight to steer, bypassing the logging in change_state, as a play without a fade.
        if (graph_ != nullptr) steer(state_call_kind::play, l->state, layer, normalized_time, 0);
    }
}

void animator::set_normalized_time(int layer, float normalized_time) {
    if (layer_state* l = layer_at(layer, "set normalised time")) {
        l->normalized_time = normalized_time;
        // Moves the state machine by replaying the layer's current state from the new time.
        if (graph_ != nullptr) steer(state_call_kind::play, l->state, layer, normalized_time, 0);
    }
}

// ---- root motion -----------------------------------------------------------------------------------------------

void animator::set_root_motion(vec3 delta_position, quat delta_rotation) {
    delta_position_ = delta_position;
    // Normalised so that applying the turn frame after frame does not scale the object's rotation.
    delta_rotation_ = delta_rotation.normalized();
}

vec3 animator::velocity() const {
    // Without a world, or with game time stopped, the delta is 0 and the division is skipped. A
    // move of 0.1 units in a 0.02 s frame gives 5 units per second.
    const float dt = world::exists() ? world::current().time().delta : 0.0f;
    return dt > 0.0f ? delta_position_ / dt : vec3::zero();
}

namespace {
std::uint64_t frame_now() { return world::exists() ? world::current().time().frame : 0; }
} // namespace

vec3 animator::root_position() const {
    const vec3 p = transform().position();
    // Once applied, the transform already contains the delta, and adding it again would count the
    // motion twice.
    return root_applied_frame_ == frame_now() ? p : p + delta_position_;
}

quat animator::root_rotation() const {
    const quat r = transform().rotation();
    // The delta multiplies from the left, as in apply_builtin_root_motion; both must use the same
    // order, or the predicted rotation would differ from the applied one.
    return root_applied_frame_ == frame_now() ? r : delta_rotation_ * r;
}

void animator::apply_builtin_root_motion() {
    const std::uint64_t frame = frame_now();
    // A component may call this from on_root_motion; the frame mark then turns the animator's own
    // call later in that frame into a no-op. The mark starts at UINT64_MAX, so frame 0 does not
    // count as already applied.
    if (root_applied_frame_ == frame) return;
    root_applied_frame_ = frame;
    engine::transform& t = transform();
    t.set_position_and_rotation(t.position() + delta_position_, delta_rotation_ * t.rotation());
}

// ---- bones -----------------------------------------------------------------------------------------------------

void animator::set_bone(human_bone bone, engine::transform* t) {
    const auto i = static_cast<std::size_t>(bone);
    if (i >= bones_.size()) return;
    bones_[i] = t;
    // Unmapping with null leaves the stored pose as it was; mapping again overwrites it.
    if (t != nullptr) bone_poses_[i] = {t->local_position(), t->local_rotation()};
}

engine::transform* animator::bone_transform(human_bone bone) const {
    const auto i = static_cast<std::size_t>(bone);
    return i < bones_.size() ? bones_[i].get() : nullptr;
}

bool animator::is_human() const {
    // One mapped bone is enough; a complete skeleton is not required.
    for (const auto& b : bones_)
        if (!b.empty()) return true;
    return false;
}

// ---- events and the animate phase ------------------------------------------------------------------------------

int animator::fire_event(std::string_view method, const call_arg& arg) {
    if (!active_and_enabled()) {
        log::warning("animation event '" + std::string(method) + "' not fired: the animator of '" + object().name() +
                     "' is not running");
        return 0;
    }
    scene_object& o = object();
    int called = 0;
    // By index: a receiver may add components, which then do not receive this event.
    const std::size_t n = o.components().size();
    // The second bound guards against a receiver shrinking the list during the loop. The component
    // is looked up anew each round, since a call may also move the list's storage.
    for (std::size_t i = 0; i < n && i < o.components().size(); ++i) {
        component& c = *o.components()[i];
        if (c.destroyed() || !c.has_call(method)) continue;
        c.call(method, arg);
        ++called;
    }
    if (called == 0) log::error("animation event '" + std::string(method) + "' on '" + o.name() + "' has no receiver");
    return called;
}

void animator::animate() {
    if (!active_and_enabled()) return;
    // Runs before the state machine, so the new pose does not build on last frame's IK
    // adjustments.
    ik_pose_.undo(*this);
    if (graph_ != nullptr) {
        const game_time& t = world::current().time();
        // Speed scales whichever delta is chosen: 0.02 s at speed 1.5 advances 0.03 s. In unscaled
        // mode, states keep playing while scaled time stands still.
        update((update_mode_ == animator_update_mode::unscaled_time ? t.unscaled_delta : t.delta) * speed_);
        // A clip event fired in update may have switched this animator off, so the rest of the
        // phase is dropped.
        if (!active_and_enabled()) return;
    }
    scene_object& o = object();
    const std::size_t n = o.components().size();
    for (std::size_t i = 0; i < n && i < o.components().size(); ++i) {
        component& c = *o.components()[i];
        if (!c.destroyed()) c.on_root_motion();
    }
    if (!active_and_enabled()) return;
    // Comes after the callbacks, so a component can change the delta, turn this off or apply the
    // motion itself first.
    if (apply_root_motion_) apply_builtin_root_motion();
    bool ik = false;
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        if (!layers_[layer].ik_pass) continue;
        ik = true;
        // Reuses the count taken before the root motion callbacks, so components added since then
        // get no on_ik this frame.
        for (std::size_t i = 0; i < n && i < o.components().size(); ++i) {
            component& c = *o.components()[i];
            if (!c.destroyed()) c.on_ik(static_cast<int>(layer));
        }
        // Leaving here skips the apply below, so goals already written stay stored but do not move
        // the bones this frame.
        if (!active_and_enabled()) return;
    }
    // Applied once after every layer's pass, so when several layers write the same goal, the last
    // write counts. With no IK layer the bones are left alone.
    if (ik) ik_pose_.apply(*this);
}

} // namespace engine
