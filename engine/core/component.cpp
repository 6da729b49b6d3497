/*
 * Turns a component's switches, named calls and routines into requests to its object's world.
 * Immediate calls go through the table from calls(), while delayed ones are handed to the
 * scheduler by name with an absolute due time. Once marked dead, a component schedules no further
 * calls and starts no routine.
 */
#include "engine/core/component.h"

#include <cmath>
#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

component::~component() = default;

engine::transform& component::transform() const { return object_->transform(); }

bool component::destroyed() const { return dead_; }

void component::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is already stored here. On an inactive object no step runs now, but
    // active_and_enabled() will count the new value once the object is active.
    if (object_ == nullptr || dead_ || !object_->active_in_hierarchy()) return;
    if (on)
        object_->world_->create_and_activate(*this);
    else
        object_->world_->deactivate(*this);
}

bool component::active_and_enabled() const {
    return !dead_ && enabled_ && object_ != nullptr && object_->active_in_hierarchy();
}

// Tells only that the name exists; call() can still fail on the argument.
bool component::has_call(std::string_view method) const {
    const call_table* t = calls();
    return t != nullptr && t->find(method) != nullptr;
}

bool component::call(std::string_view method, const call_arg& arg) {
    const call_table* t = calls();
    const call_entry* e = t == nullptr ? nullptr : t->find(method);
    if (e == nullptr) {
        log::error("no method '" + std::string(method) + "' to call on '" + object_->name() + "'");
        return false;
    }
    // The entry itself checks the argument type: a float parameter also accepts an int, but an int
    // parameter refuses a float.
    if (!e->invoke(*this, arg)) {
        log::error("method '" + std::string(method) + "' on '" + object_->name() + "' does not take that argument");
        return false;
    }
    return true;
}

namespace {
// A NaN due time would sit at the head of the call queue and hold back every call behind it.
float checked_delay(float seconds, std::string_view method, const scene_object& o) {
    // Only NaN is replaced; negative and infinite delays pass through unchanged.
    if (!std::isnan(seconds)) return seconds;
    log::error("delayed call '" + std::string(method) + "' on '" + o.name() + "' has no valid delay; it runs now");
    return 0.0f;
}
} // namespace

void component::invoke(std::string_view method, float seconds, call_arg arg) {
    if (dead_) return;
    seconds = checked_delay(seconds, method, *object_);
    world& w = *object_->world_;
    // A delay of 2 asked at game time 10 is due at 12. The -1 stands in the place of the repeat
    // interval and makes this a one-off.
    w.scheduler().schedule_call(*this, method, w.time().time + static_cast<double>(seconds), -1.0, std::move(arg));
}

void component::invoke_repeating(std::string_view method, float seconds, float every) {
    if (dead_) return;
    seconds = checked_delay(seconds, method, *object_);
    world& w = *object_->world_;
    // An interval of 0, below 0 or NaN fails the test and becomes -1, so the call is scheduled
    // just as invoke() would do it.
    w.scheduler().schedule_call(*this, method, w.time().time + static_cast<double>(seconds),
                                every > 0 ? static_cast<double>(every) : -1.0, {});
}

void component::cancel_invoke(std::string_view method) { object_->world_->scheduler().cancel_calls(*this, method); }
void component::cancel_invoke() { object_->world_->scheduler().cancel_calls(*this, {}); }
bool component::is_invoking(std::string_view method) const {
    return object_->world_->scheduler().has_calls(*this, method);
}
bool component::is_invoking() const { return object_->world_->scheduler().has_calls(*this, {}); }

routine_handle component::start_routine(routine r) {
    // Also covers a component not yet on an object, which is why the message tests object_ again
    // before asking for a name. The routine passed in is dropped without having been handed to the
    // scheduler.
    if (dead_ || object_ == nullptr || !object_->active_in_hierarchy()) {
        log::warning("routine not started: '" + (object_ ? object_->name() : std::string("?")) + "' is inactive");
        return {};
    }
    return object_->world_->scheduler().start(*this, std::move(r));
}

// The handle alone picks the routine; this component only supplies the way to the scheduler,
// whereas stop_all_routines() passes itself as the owner.
void component::stop_routine(routine_handle h) { object_->world_->scheduler().stop(h); }
void component::stop_all_routines() { object_->world_->scheduler().stop_all(*this); }

} // namespace engine
