/*
 * Collects scripted axis, key, mouse and touch input and turns it into one consistent state per
 * frame. The setters only park what they are given: keys and touches as queued events, the mouse
 * position and axis values as pending values. sample() then clears the previous frame's edges,
 * drops finished touches, takes the pending mouse position, replays the queue in order and
 * advances the axes. Readers therefore see no new input until the next sample(), and down and up
 * edges last from one sample to the next.
 */
#include "engine/input/input_state.h"

#include <cassert>
#include <cmath>
#include <string>

#include "engine/app/log.h"
#include "engine/app/world_service.h"
#include "engine/math/scalar.h"

namespace engine {

input_state& input_state::current() { return world_service<input_state>::get(); }

input_state::input_state() {
    axes_.reserve(16);
    queue_.reserve(32);
}

// ---- axes ------------------------------------------------------------------------------------------------------

const input_state::axis_state* input_state::find_axis(std::string_view name) const {
    for (const auto& a : axes_)
        if (a.name == name) return &a;
    return nullptr;
}

// Adds the axis at zero when the name is new. Adding may move the list's storage, so the returned
// reference must not be kept across another call.
input_state::axis_state& input_state::axis_entry(std::string_view name) {
    for (auto& a : axes_)
        if (a.name == name) return a;
    axes_.push_back({std::string(name)});
    return axes_.back();
}

// A name that was never set reads as 0 and is not added to the list.
float input_state::axis(std::string_view name) const {
    const axis_state* a = find_axis(name);
    return a != nullptr ? a->smoothed : 0.0f;
}

float input_state::axis_raw(std::string_view name) const {
    const axis_state* a = find_axis(name);
    return a != nullptr ? a->raw : 0.0f;
}

void input_state::set_axis(std::string_view name, float value) {
    if (!std::isfinite(value)) {
        log::warning("input: axis '" + std::string(name) + "' value is not a number, ignored");
        return;
    }
    axis_state& a = axis_entry(name);
    // A later call before the next sample replaces this value, so the last one wins.
    a.pending = value;
    a.has_pending = true;
}

void input_state::set_axis_smoothing(std::string_view name, float units_per_second) {
    // Zero, negative and NaN rates all end up as 0, which turns smoothing off.
    axis_entry(name).rate = units_per_second > 0.0f ? units_per_second : 0.0f;
}

// ---- keys ------------------------------------------------------------------------------------------------------

void input_state::press(key_code k) {
    if (!valid(k) || k == key_code::none) {
        log::warning("input: key code " + std::to_string(static_cast<int>(k)) + " cannot be pressed");
        return;
    }
    queue_.push_back({event_kind::press, k, 0, {}});
}

void input_state::release(key_code k) {
    if (!valid(k) || k == key_code::none) {
        log::warning("input: key code " + std::to_string(static_cast<int>(k)) + " cannot be released");
        return;
    }
    queue_.push_back({event_kind::release, k, 0, {}});
}

// Recomputes held from its sources and records an edge only when it changes. mouse0 has two
// sources, a scripted press and live touches, so releasing one while the other remains gives no up
// edge. A press and release within one sample leave held false with both down and up set.
void input_state::refresh(key_code k) {
    key_state& s = keys_[index(k)];
    bool now = s.scripted;
    if (k == key_code::mouse0 && live_touches() > 0) now = true;
    if (now == s.held) return;
    s.held = now;
    if (now)
        s.down = true;
    else
        s.up = true;
}

// ---- mouse and touches -----------------------------------------------------------------------------------------

void input_state::set_mouse_position(vec2 pixels) {
    pending_mouse_ = pixels;
    has_pending_mouse_ = true;
}

const touch& input_state::touch_at(int index) const {
    assert(index >= 0 && index < touch_count_ && "touch index out of range");
    // With asserts compiled out, a bad index yields slot 0, which may hold an old touch or none.
    if (index < 0 || index >= touch_count_) return touches_[0];
    return touches_[static_cast<std::size_t>(index)];
}

void input_state::begin_touch(int finger, vec2 position) {
    queue_.push_back({event_kind::touch_begin, key_code::none, finger, position});
}
void input_state::move_touch(int finger, vec2 position) {
    queue_.push_back({event_kind::touch_move, key_code::none, finger, position});
}
void input_state::end_touch(int finger) { queue_.push_back({event_kind::touch_end, key_code::none, finger, {}}); }
void input_state::cancel_touch(int finger) { queue_.push_back({event_kind::touch_cancel, key_code::none, finger, {}}); }

// Finished touches stay listed until the next sample, so a finger lifted and put down again within
// one sample has two entries; skipping the finished one finds the current touch.
int input_state::find_live_touch(int finger) const {
    for (int i = 0; i < touch_count_; ++i) {
        const touch& t = touches_[static_cast<std::size_t>(i)];
        if (t.finger == finger && t.phase != touch_phase::ended && t.phase != touch_phase::cancelled) return i;
    }
    return -1;
}

int input_state::live_touches() const {
    int n = 0;
    for (int i = 0; i < touch_count_; ++i) {
        const touch_phase p = touches_[static_cast<std::size_t>(i)].phase;
        if (p != touch_phase::ended && p != touch_phase::cancelled) ++n;
    }
    return n;
}

void input_state::follow_primary(int touch_index) {
    // The first live finger drives the mouse position.
    for (int i = 0; i < touch_count_; ++i) {
        const touch& t = touches_[static_cast<std::size_t>(i)];
        if (t.phase == touch_phase::ended || t.phase == touch_phase::cancelled) continue;
        // A later finger leaves the mouse alone while an earlier one is live. When the first
        // finger lifts, the mouse stays put until the next one in line moves.
        if (i == touch_index) mouse_ = t.position;
        return;
    }
}

void input_state::begin(const event& e) {
    if (find_live_touch(e.finger) >= 0) {
        log::warning("input: finger " + std::to_string(e.finger) + " is already down");
        return;
    }
    // Touches that ended in this sample still occupy their slots and count towards the limit.
    if (touch_count_ >= max_touches) {
        log::warning("input: more than " + std::to_string(max_touches) + " fingers, finger " +
                     std::to_string(e.finger) + " ignored");
        return;
    }
    const int i = touch_count_++;
    touches_[static_cast<std::size_t>(i)] = {e.finger, e.position, {}, touch_phase::began};
    follow_primary(i);
    refresh(key_code::mouse0);
}

void input_state::finish(const event& e, touch_phase phase) {
    const int i = find_live_touch(e.finger);
    if (i < 0) {
        log::warning("input: finger " + std::to_string(e.finger) + " is not down");
        return;
    }
    // The phase must change before refresh(), which counts live touches. With two fingers down,
    // lifting one keeps mouse0 held.
    touches_[static_cast<std::size_t>(i)].phase = phase;
    refresh(key_code::mouse0);
}

void input_state::apply(const event& e) {
    switch (e.kind) {
    case event_kind::press:
        keys_[index(e.key)].scripted = true;
        refresh(e.key);
        break;
    case event_kind::release:
        keys_[index(e.key)].scripted = false;
        refresh(e.key);
        break;
    case event_kind::touch_begin:
        begin(e);
        break;
    case event_kind::touch_move: {
        const int i = find_live_touch(e.finger);
        if (i < 0) {
            log::warning("input: finger " + std::to_string(e.finger) + " is not down");
            break;
        }
        touch& t = touches_[static_cast<std::size_t>(i)];
        // Must run before the position is overwritten. Moves within a sample add up: x from 10 to
        // 14, then to 20, gives 4 + 6 = 10.
        t.moved_by += e.position - t.position;
        t.position = e.position;
        // A touch that begins and moves in the same sample keeps reading as began, so its start is
        // not lost.
        if (t.phase != touch_phase::began) t.phase = touch_phase::moved;
        follow_primary(i);
        break;
    }
    case event_kind::touch_end:
        finish(e, touch_phase::ended);
        break;
    case event_kind::touch_cancel:
        finish(e, touch_phase::cancelled);
        break;
    }
}

// ---- the frame's sample ----------------------------------------------------------------------------------------

void input_state::sample() {
    for (auto& k : keys_) k.down = k.up = false;

    // Fingers that ended last frame are gone; the others stand still until moved.
    int kept = 0;
    // Squeezes the list in place, keeping its order; kept never passes i, so no unread entry is
    // overwritten.
    for (int i = 0; i < touch_count_; ++i) {
        touch t = touches_[static_cast<std::size_t>(i)];
        if (t.phase == touch_phase::ended || t.phase == touch_phase::cancelled) continue;
        t.phase = touch_phase::still;
        t.moved_by = {};
        touches_[static_cast<std::size_t>(kept++)] = t;
    }
    touch_count_ = kept;

    // Taken before the queue, so a primary finger that begins or moves in this sample overrides
    // the set position.
    if (has_pending_mouse_) {
        mouse_ = pending_mouse_;
        has_pending_mouse_ = false;
    }
    // An index loop: a log sink that scripts more input during apply() may grow the queue.
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        // Copied because growth of the queue during apply() could move the events. Events added
        // then are still handled in this pass.
        const event e = queue_[i];
        apply(e);
    }
    queue_.clear();

    // Without a world the step is 0, so smoothed axes hold their value while unsmoothed ones still
    // follow raw.
    const float dt = world::exists() ? world::current().time().unscaled_delta : 0.0f;
    for (auto& a : axes_) {
        if (a.has_pending) {
            a.raw = a.pending;
            a.has_pending = false;
        }
        // At rate 2 and a step of 0.1, smoothed moves by at most 0.2 per sample.
        a.smoothed = a.rate > 0.0f ? mathf::move_towards(a.smoothed, a.raw, a.rate * dt) : a.raw;
    }

    // Computed after all events are applied. A key tapped within one sample sets any_down_ without
    // setting any_held_.
    any_held_ = any_down_ = false;
    for (const auto& k : keys_) {
        any_held_ = any_held_ || k.held;
        any_down_ = any_down_ || k.down;
    }
}

} // namespace engine
