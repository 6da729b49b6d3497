/*
 * Moves one layer of an animator graph through its states, calling back into the owning animator
 * for clip events, parameter values and used triggers. update() advances the times through
 * advance(), then picks a transition with holds() and starts it with take(), which ends in
 * fade_to() or, without a fade, in jump(). An event handler can change the layer in the middle of
 * an update, so jumps and fades bump changes_, and advance() and update() stop when they see it
 * differ. Until start() has been called, state_at() finds nothing and update() does nothing.
 */
#include "engine/anim/layer_player.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"

namespace engine {

// Only a pointer is kept, so the layer must outlive this player. A layer without states leaves
// current_ at none, and update() then returns at once.
void layer_player::start(const animator_graph::layer& layer) {
    layer_ = &layer;
    jump(layer.states.empty() ? none : layer.default_state, 0);
}

const animator_graph::state* layer_player::state_at(int index) const {
    if (layer_ == nullptr || index < 0 || index >= static_cast<int>(layer_->states.size())) return nullptr;
    return &layer_->states[static_cast<std::size_t>(index)];
}

void layer_player::jump(int state, float normalised_time) {
    ++changes_;
    // An unknown index stops the layer, whereas fade_to() ignores one and leaves the layer as it
    // is.
    current_ = state_at(state) != nullptr ? state : none;
    current_time_ = normalised_time;
    current_moved_ = false;
    next_ = none;
    next_time_ = 0;
    fade_elapsed_ = fade_duration_ = 0;
}

void layer_player::fade_to(int state, float seconds, float normalised_time) {
    if (state_at(state) == nullptr) return;
    // Written as a negation so that a NaN duration jumps too. Without a current state there is
    // nothing to fade from.
    if (!(seconds > 0) || current_ == none) {
        jump(state, normalised_time);
        return;
    }
    ++changes_;
    next_ = state;
    next_time_ = normalised_time;
    next_moved_ = false;
    fade_elapsed_ = 0;
    fade_duration_ = seconds;
}

float layer_player::fade_progress() const {
    return next_ == none || fade_duration_ <= 0 ? 0.0f : std::min(1.0f, fade_elapsed_ / fade_duration_);
}

bool layer_player::advance(int state, float& time, float delta, animator& owner) {
    const animator_graph::state* s = state_at(state);
    if (s == nullptr || delta <= 0) return true;
    // The flag is chosen by the address of time, so callers must pass the member itself, not a
    // copy. The state index could not tell the two apart when a state fades into itself.
    bool& moved = &time == &current_time_ ? current_moved_ : next_moved_;
    const bool loop = s->def.loop;
    const float length = s->def.length;
    const float before = time;
    const float after =
        loop ? before + delta * s->def.speed / length : std::min(1.0f, before + delta * s->def.speed / length);
    // A clip held at its end stops here. An unmoved state goes on even so: one entered at 1
    // without looping still fires an event at 1.
    if (after <= before && moved) return true;
    // Events fire for clip times in (from, after]; the state's first move takes in its start time too.
    const float from = moved ? before : std::nextafter(before, -1e30f);
    moved = true;
    // Stored before any handler runs, so a handler reads the new time and a jump it makes is not
    // overwritten afterwards.
    time = after;
    const std::uint64_t changes = changes_;
    for (const animation_event_def& e : s->def.events) {
        const float at = e.time / length;
        // k is the loop in which the event may next fall. With the event at 0.25 and time going
        // from 0.9 to 1.3, k starts at floor(0.65) + 1 = 1, and 1.25 fires once.
        for (float k = loop ? std::max(0.0f, std::floor(from - at) + 1) : 0; at + k <= after; k += 1) {
            if (at + k > from) {
                owner.fire_event(e.method, e.arg);
                if (changes_ != changes) return false;
            }
            if (!loop) break;
        }
    }
    return true;
}

bool layer_player::holds(const animator_graph::transition& t, float before, float after, animator& owner) const {
    if (t.from != animator_graph::any_state && t.from != current_) return false;
    if (t.has_exit_time) {
        const animator_graph::state* s = state_at(current_);
        // For a loop with exit time 0.75, going from 1.6 to 1.8 gives floor(1.05) > floor(0.85),
        // so it passes; going on to 2.0 gives 1 against 1 and does not.
        const bool loop = s != nullptr && s->def.loop;
        // Looping states pass the exit time once per loop; others once they reach it.
        const bool passed =
            loop ? std::floor(after - t.exit_time) > std::floor(before - t.exit_time) : after >= t.exit_time;
        if (!passed) return false;
    }
    // All conditions must hold, so an empty list passes. Triggers are only read here, since a
    // later condition may still fail; take() uses them up.
    for (const animator_graph::condition& c : t.conditions) {
        bool ok = false;
        switch (c.mode) {
        case condition_mode::if_true:
            ok = owner.get_bool(c.parameter);
            break;
        case condition_mode::if_false:
            ok = !owner.get_bool(c.parameter);
            break;
        case condition_mode::greater:
            ok = owner.get_float(c.parameter) > c.threshold;
            break;
        case condition_mode::less:
            ok = owner.get_float(c.parameter) < c.threshold;
            break;
        case condition_mode::equals:
            ok = owner.get_integer(c.parameter) == static_cast<int>(c.threshold);
            break;
        case condition_mode::not_equal:
            ok = owner.get_integer(c.parameter) != static_cast<int>(c.threshold);
            break;
        }
        if (!ok) return false;
    }
    return true;
}

void layer_player::take(const animator_graph::transition& t, animator& owner) {
    for (const animator_graph::condition& c : t.conditions)
        if (c.kind == parameter_kind::trigger) owner.use_trigger(c.parameter);
    fade_to(t.to, t.duration, t.offset);
}

void layer_player::update(float delta, animator& owner) {
    if (layer_ == nullptr || current_ == none) return;
    const float before = current_time_;
    // After a handler's change the times belong to the newly chosen state, which starts moving in
    // the next update.
    if (!advance(current_, current_time_, delta, owner)) return;
    if (next_ != none) {
        if (!advance(next_, next_time_, delta, owner)) return;
        if (delta > 0) fade_elapsed_ += delta;
        if (fade_elapsed_ >= fade_duration_) {
            current_ = next_;
            current_time_ = next_time_;
            // Carried over so that the event at the target's start time does not fire a second
            // time.
            current_moved_ = next_moved_;
            next_ = none;
            fade_elapsed_ = fade_duration_ = 0;
        }
        return;
    }
    // List order is priority, as the first match wins. The update that ends a fade has already
    // returned, so transitions are tested from the next one.
    for (const animator_graph::transition& t : layer_->transitions)
        if (holds(t, before, current_time_, owner)) {
            // An any-state transition into the state already playing would restart it every frame.
            if (t.from == animator_graph::any_state && t.to == current_) continue;
            take(t, owner);
            return;
        }
}

} // namespace engine
