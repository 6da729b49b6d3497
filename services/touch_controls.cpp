/*
 * Turns scripted touch input into per-frame control state. set_axis(), press(), hold() and
 * release() only queue changes; sample() ends the previous frame's edges, then applies the queue
 * in call order, and readers see the result until the next sample(). Queries for an unknown name
 * read as zero or false and create nothing, while queueing a change creates the control.
 */
#include "services/touch_controls.h"

#include <cmath>
#include <string>

#include "engine/app/log.h"
#include "engine/app/world_service.h"

namespace services {

touch_controls& touch_controls::current() { return engine::world_service<touch_controls>::get(); }

touch_controls* touch_controls::existing() { return engine::world_service<touch_controls>::find(); }

const touch_controls::control* touch_controls::find(std::string_view name) const {
    for (const control& c : controls_)
        if (c.name == name) return &c;
    return nullptr;
}

// Returns an index rather than a pointer, since adding a control may reallocate the vector; queued
// changes stay valid.
std::size_t touch_controls::index_of(std::string_view name) {
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].name == name) return i;
    controls_.push_back(control{std::string(name)});
    return controls_.size() - 1;
}

float touch_controls::axis(std::string_view name) const {
    const control* c = find(name);
    return c != nullptr ? c->axis : 0.0f;
}

float touch_controls::axis_raw(std::string_view name) const { return axis(name); }

bool touch_controls::button_down(std::string_view name) const {
    const control* c = find(name);
    return c != nullptr && c->down;
}

bool touch_controls::button(std::string_view name) const {
    const control* c = find(name);
    return c != nullptr && c->held;
}

bool touch_controls::button_up(std::string_view name) const {
    const control* c = find(name);
    return c != nullptr && c->up;
}

void touch_controls::queue(std::string_view name, change_kind kind, float value) {
    pending_.push_back(change{index_of(name), kind, value});
}

// An on-screen stick reads -1..1; anything else from a script is brought into that range.
void touch_controls::set_axis(std::string_view name, float value) {
    // NaN would slip through the clamp below, so it is replaced first; an infinity also becomes 0,
    // not 1.
    if (!std::isfinite(value)) {
        engine::log::warning("touch axis '" + std::string(name) + "' set to a value that is not a number; 0 used");
        value = 0.0f;
    }
    value = value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
    queue(name, change_kind::axis, value);
}
void touch_controls::press(std::string_view name) { queue(name, change_kind::press, 0.0f); }
void touch_controls::hold(std::string_view name) { queue(name, change_kind::hold, 0.0f); }
void touch_controls::release(std::string_view name) { queue(name, change_kind::release, 0.0f); }

void touch_controls::sample() {
    // Edges of the last frame end; a press of the last frame goes up now.
    for (control& c : controls_) {
        c.down = false;
        c.up = false;
        // A press applied in frame 1 reads down and held there; in frame 2 this step turns it into
        // up.
        if (c.release_next) {
            c.release_next = false;
            if (c.held) {
                c.held = false;
                c.up = true;
            }
        }
    }
    for (const change& ch : pending_) {
        control& c = controls_[ch.control];
        switch (ch.kind) {
        case change_kind::axis:
            c.axis = ch.value;
            break;
        case change_kind::press:
        case change_kind::hold:
            if (!c.held) {
                c.held = true;
                c.down = true;
            }
            // The last request wins: a press on a held control schedules its release for the next
            // sample(), while a hold cancels that.
            c.release_next = ch.kind == change_kind::press;
            break;
        case change_kind::release:
            c.release_next = false;
            // A press and a release queued for the same frame give down and up together with held
            // false, so a quick tap is still seen.
            if (c.held) {
                c.held = false;
                c.up = true;
            }
            break;
        }
    }
    pending_.clear();
}

} // namespace services
