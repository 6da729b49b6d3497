#include "engine/core/scheduler.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <map>
#include <string>

#include "engine/app/log.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace engine {

namespace {
struct name_table {
    std::map<std::string, std::uint32_t, std::less<>> ids;
    std::vector<std::string> names;
};
name_table& names() {
    static name_table t;
    return t;
}
} // namespace

std::uint32_t intern_name(std::string_view name) {
    auto& t = names();
    auto it = t.ids.find(name);
    if (it != t.ids.end()) return it->second;
    const auto id = static_cast<std::uint32_t>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

std::string_view interned_name(std::uint32_t id) {
    const auto& t = names();
    return id < t.names.size() ? std::string_view(t.names[id]) : std::string_view();
}

scheduler::scheduler() = default;
scheduler::~scheduler() { clear(); }

bool scheduler::later(const call& a, const call& b) {
    if (a.due != b.due) return a.due > b.due;
    return a.seq > b.seq;
}

void scheduler::schedule_call(component& target, std::string_view method, double due, double repeat, call_arg arg) {
    calls_.push_back({due, next_seq_++, target.id(), intern_name(method), repeat, std::move(arg), false});
    std::push_heap(calls_.begin(), calls_.end(), later);
}

void scheduler::cancel_calls(const component& target, std::string_view method) {
    const bool all = method.empty();
    const std::uint32_t name = all ? 0 : intern_name(method);
    for (auto* list : {&calls_, &held_})
        for (auto& c : *list)
            if (c.target == target.id() && (all || c.name == name)) c.cancelled = true;
}

bool scheduler::has_calls(const component& target, std::string_view method) const {
    const bool all = method.empty();
    const std::uint32_t name = all ? 0 : intern_name(method);
    for (const auto* list : {&calls_, &held_})
        for (const auto& c : *list)
            if (!c.cancelled && c.target == target.id() && (all || c.name == name)) return true;
    return false;
}

std::size_t scheduler::pending_calls() const {
    auto live = [](const call& c) { return !c.cancelled; };
    return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), live) +
                                    std::count_if(held_.begin(), held_.end(), live));
}

void scheduler::run_due_calls(double now) {
    // Calls scheduled from here on wait for a later frame; they are set aside, not in the way of older due calls.
    const std::uint64_t horizon = next_seq_;
    int ran = 0;
    held_.clear();
    while (!calls_.empty() && calls_.front().due <= now) {
        if (ran == max_calls_per_frame) {
            log::error("more than " + std::to_string(max_calls_per_frame) +
                       " delayed calls due in one frame; the rest wait for the next frame");
            break;
        }
        std::pop_heap(calls_.begin(), calls_.end(), later);
        call c = std::move(calls_.back());
        calls_.pop_back();
        if (c.cancelled) continue;
        if (c.seq >= horizon) {
            held_.push_back(std::move(c));
            continue;
        }
        component* target = handle_registry::comp(c.target);
        if (target == nullptr) continue;
        ++ran;
        if (c.repeat > 0) {
            calls_.push_back({c.due + c.repeat, next_seq_++, c.target, c.name, c.repeat, c.arg, false});
            std::push_heap(calls_.begin(), calls_.end(), later);
        }
        target->call(interned_name(c.name), c.arg);
    }
    for (call& c : held_) {
        calls_.push_back(std::move(c));
        std::push_heap(calls_.begin(), calls_.end(), later);
    }
    held_.clear();
}

routine_handle scheduler::start(component& owner, routine r) {
    if (!r.valid()) return {};
    std::uint32_t slot;
    if (!free_runs_.empty()) {
        slot = free_runs_.back();
        free_runs_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(runs_.size());
        runs_.emplace_back();
    }
    run& ru = runs_[slot];
    ru.serial = next_run_serial_++;
    ru.top = r.release();
    ru.current = ru.top;
    ru.owner = owner.id();
    ru.owner_ptr = &owner;
    ru.running = false;
    ru.stop = false;
    ru.top.promise().slot = slot;
    // Linked into the owner's list, so ending an owner's runs visits only its own.
    ru.owner_next = owner.first_run_;
    ru.owner_prev = UINT32_MAX;
    if (owner.first_run_ != UINT32_MAX) runs_[owner.first_run_].owner_prev = slot;
    owner.first_run_ = slot;
    const routine_handle h{slot, ru.serial};
    resume(slot);
    return h;
}

bool scheduler::running(routine_handle h) const {
    return h.serial != 0 && h.index < runs_.size() && runs_[h.index].serial == h.serial && !runs_[h.index].stop;
}

std::size_t scheduler::live_runs() const {
    return static_cast<std::size_t>(
        std::count_if(runs_.begin(), runs_.end(), [](const run& r) { return r.serial != 0; }));
}

void scheduler::stop(routine_handle h) {
    if (h.serial == 0 || h.index >= runs_.size() || runs_[h.index].serial != h.serial) return;
    finish(h.index);
}

void scheduler::stop_all(const component& owner) {
    for (std::uint32_t i = owner.first_run_; i != UINT32_MAX;) {
        const std::uint32_t next = runs_[i].owner_next;
        finish(i); // a run stopped from inside itself stays listed until it reaches its next wait
        i = next;
    }
}

void scheduler::register_wait(std::uint32_t slot, wait_kind kind, double seconds, custom_wait* custom) {
    assert(slot < runs_.size());
    waiter w{slot, runs_[slot].serial, kind, 0.0, frame_, custom};
    switch (kind) {
    case wait_kind::physics_step:
        physics_waiting_.push_back(w);
        return;
    case wait_kind::end_of_frame:
        eof_waiting_.push_back(w);
        return;
    case wait_kind::seconds:
        w.due = scaled_now_ + seconds;
        break;
    case wait_kind::real_seconds:
        w.due = real_now_ + seconds;
        break;
    case wait_kind::frame:
    case wait_kind::custom:
        break;
    }
    waiting_.push_back(w);
}

void scheduler::set_current(std::uint32_t slot, std::coroutine_handle<> h) {
    if (slot < runs_.size()) runs_[slot].current = h;
}

void scheduler::set_clock(double scaled_now, double real_now, std::uint64_t frame) {
    scaled_now_ = scaled_now;
    real_now_ = real_now;
    frame_ = frame;
}

bool scheduler::owner_can_run(const run& r) const {
    component* owner = handle_registry::comp(r.owner);
    return owner != nullptr && owner->object().active_in_hierarchy();
}

void scheduler::resume(std::uint32_t slot) {
    // Runs end at once when their owner dies or its object is switched off, so a live run always may go on.
    assert(owner_can_run(runs_[slot]));
    runs_[slot].running = true;
    std::coroutine_handle<> h = runs_[slot].current;
    h.resume();
    // runs_ may have grown while the routine ran: index again.
    run& r = runs_[slot];
    r.running = false;
    if (r.top.done() || r.stop) finish(slot);
}

void scheduler::finish(std::uint32_t slot) {
    run& r = runs_[slot];
    if (r.serial == 0) return;
    if (r.running) {
        // Stopped from inside itself (or from code it called): it ends when it next waits.
        r.stop = true;
        return;
    }
    auto top = r.top;
    component* owner = r.owner_ptr;
    if (r.owner_prev != UINT32_MAX)
        runs_[r.owner_prev].owner_next = r.owner_next;
    else if (owner != nullptr)
        owner->first_run_ = r.owner_next;
    if (r.owner_next != UINT32_MAX) runs_[r.owner_next].owner_prev = r.owner_prev;
    r = run{};
    free_runs_.push_back(slot);
    if (top) top.destroy();
}

void scheduler::resume_list(std::vector<waiter>& list, std::vector<waiter>& scratch) {
    scratch.clear();
    scratch.swap(list);
    for (const waiter& w : scratch) {
        if (w.slot >= runs_.size() || runs_[w.slot].serial != w.serial) continue; // stopped meanwhile
        bool ready = true;
        switch (w.kind) {
        case wait_kind::frame:
            ready = frame_ > w.frame;
            break;
        case wait_kind::seconds:
            ready = frame_ > w.frame && scaled_now_ >= w.due;
            break;
        case wait_kind::real_seconds:
            ready = frame_ > w.frame && real_now_ >= w.due;
            break;
        case wait_kind::custom:
            ready = frame_ > w.frame && !w.custom->keep_waiting();
            break;
        case wait_kind::physics_step:
        case wait_kind::end_of_frame:
            ready = true;
            break;
        }
        if (ready)
            resume(w.slot);
        else
            list.push_back(w);
    }
    scratch.clear();
}

void scheduler::resume_frame_waits(double scaled_now, double real_now, std::uint64_t frame) {
    set_clock(scaled_now, real_now, frame);
    resume_list(waiting_, scratch_);
}

void scheduler::resume_physics_waits() { resume_list(physics_waiting_, scratch_); }
void scheduler::resume_end_of_frame_waits() { resume_list(eof_waiting_, scratch_); }

void scheduler::clear() {
    for (std::uint32_t i = 0; i < runs_.size(); ++i)
        if (runs_[i].serial != 0) {
            runs_[i].running = false;
            finish(i);
        }
    waiting_.clear();
    physics_waiting_.clear();
    eof_waiting_.clear();
    calls_.clear();
    held_.clear();
}

} // namespace engine
