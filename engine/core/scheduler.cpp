#include "engine/core/scheduler.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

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

namespace {
// A free slot of a slot list, reused before the list grows.
template <class T>
std::uint32_t take_slot(std::vector<T>& slots, std::vector<std::uint32_t>& free) {
    if (free.empty()) {
        slots.emplace_back();
        return static_cast<std::uint32_t>(slots.size() - 1);
    }
    const std::uint32_t slot = free.back();
    free.pop_back();
    return slot;
}
} // namespace

scheduler::scheduler() { link_.runner = this; }
scheduler::~scheduler() { clear(); }

// ---- delayed calls ---------------------------------------------------------------------------------------------

void scheduler::push_call(double due, std::uint32_t slot) {
    call_heap_.push_back({due, calls_[slot].seq, slot});
    std::push_heap(call_heap_.begin(), call_heap_.end(), call_later{});
}

void scheduler::schedule_call(component& target, std::string_view method, double due, double repeat, call_arg arg) {
    const std::uint32_t slot = take_slot(calls_, free_calls_);
    call& c = calls_[slot];
    c.seq = next_call_seq_++;
    c.target = target.id();
    c.target_ptr = &target;
    c.name = intern_name(method);
    c.repeat = repeat;
    c.arg = std::move(arg);
    // Linked into the target's list, so cancelling visits only its own calls.
    c.prev = none;
    c.next = target.first_call_;
    if (c.next != none) calls_[c.next].prev = slot;
    target.first_call_ = slot;
    ++live_calls_;
    push_call(due, slot);
}

void scheduler::free_call(std::uint32_t slot) {
    call& c = calls_[slot];
    if (c.prev != none)
        calls_[c.prev].next = c.next;
    else
        c.target_ptr->first_call_ = c.next;
    if (c.next != none) calls_[c.next].prev = c.prev;
    // Only what tells a free slot and what holds memory is reset; the rest is written when the slot is taken.
    c.seq = 0;
    c.target_ptr = nullptr;
    if (c.arg.index() != 0) c.arg = call_arg{};
    free_calls_.push_back(slot);
    --live_calls_;
}

void scheduler::purge_calls() {
    // Cancelled calls stay in the heap as stale entries until due; once they outnumber the live ones they go.
    if (stale_calls_ < 32 || stale_calls_ <= live_calls_) return;
    std::erase_if(call_heap_, [this](const call_entry& e) { return stale(e); });
    std::make_heap(call_heap_.begin(), call_heap_.end(), call_later{});
    std::erase_if(held_, [this](const call_entry& e) { return stale(e); });
    stale_calls_ = 0;
}

void scheduler::cancel_calls(component& target, std::string_view method) {
    const bool all = method.empty();
    const std::uint32_t name = all ? 0 : intern_name(method);
    for (std::uint32_t i = target.first_call_; i != none;) {
        const std::uint32_t next = calls_[i].next;
        if (all || calls_[i].name == name) {
            free_call(i);
            ++stale_calls_;
        }
        i = next;
    }
    purge_calls();
}

bool scheduler::has_calls(const component& target, std::string_view method) const {
    if (method.empty()) return target.first_call_ != none;
    const std::uint32_t name = intern_name(method);
    for (std::uint32_t i = target.first_call_; i != none; i = calls_[i].next)
        if (calls_[i].name == name) return true;
    return false;
}

void scheduler::run_due_calls(double now) {
    // Calls scheduled from here on wait for a later frame; they are set aside, not in the way of older due calls.
    const std::uint64_t horizon = next_call_seq_;
    int ran = 0;
    held_.clear();
    while (!call_heap_.empty() && call_heap_.front().due <= now) {
        if (ran == max_calls_per_frame) {
            log::error("more than " + std::to_string(max_calls_per_frame) +
                       " delayed calls due in one frame; the rest wait for the next frame");
            break;
        }
        std::pop_heap(call_heap_.begin(), call_heap_.end(), call_later{});
        const call_entry e = call_heap_.back();
        call_heap_.pop_back();
        if (stale(e)) {
            --stale_calls_;
            continue;
        }
        if (e.seq >= horizon) {
            held_.push_back(e);
            continue;
        }
        call& c = calls_[e.slot];
        component* target = handle_registry::comp(c.target);
        if (target == nullptr) { // destroyed this frame: its calls are dropped
            free_call(e.slot);
            continue;
        }
        ++ran;
        const std::uint32_t name = c.name;
        if (c.repeat > 0) {
            // Rescheduled from its due time, so a period longer than a frame does not drift with the frames.
            c.seq = next_call_seq_++;
            push_call(e.due + c.repeat, e.slot);
            const call_arg arg = c.arg; // the call may cancel itself or schedule more, moving the slots
            target->call(interned_name(name), arg);
        } else {
            // The slot goes before the call, which may schedule again; the argument stays with the call.
            const call_arg arg = std::move(c.arg);
            free_call(e.slot);
            target->call(interned_name(name), arg);
        }
    }
    for (const call_entry& e : held_) {
        if (stale(e)) {
            --stale_calls_;
            continue;
        }
        call_heap_.push_back(e);
        std::push_heap(call_heap_.begin(), call_heap_.end(), call_later{});
    }
    held_.clear();
}

// ---- routine runs ----------------------------------------------------------------------------------------------

routine_handle scheduler::start(component& owner, routine r) {
    if (!r.valid()) return {};
    const std::uint32_t slot = take_slot(runs_, free_runs_);
    if (hot_.size() < runs_.size()) hot_.resize(runs_.size());
    run& ru = runs_[slot];
    run_hot& hot = hot_[slot];
    ru.serial = next_run_serial_++;
    ru.top = r.release();
    hot.current = ru.top;
    hot.owner = &owner;
    ru.owner = owner.id();
    ru.owner_ptr = &owner;
    hot.running = false;
    hot.stop = false;
    ru.timed = false;
    ru.top.promise().slot = slot;
    ru.top.promise().link = &link_;
    // Linked into the owner's list, so ending an owner's runs visits only its own.
    ru.owner_next = owner.first_run_;
    ru.owner_prev = none;
    if (owner.first_run_ != none) runs_[owner.first_run_].owner_prev = slot;
    owner.first_run_ = slot;
    ++live_runs_;
    const routine_handle h{slot, ru.serial};
    resume(slot);
    return h;
}

bool scheduler::running(routine_handle h) const {
    return h.serial != 0 && h.index < runs_.size() && runs_[h.index].serial == h.serial && !hot_[h.index].stop;
}

void scheduler::stop(routine_handle h) {
    if (h.serial == 0 || h.index >= runs_.size() || runs_[h.index].serial != h.serial) return;
    finish(h.index);
}

void scheduler::stop_all(const component& owner) {
    for (std::uint32_t i = owner.first_run_; i != none;) {
        const std::uint32_t next = runs_[i].owner_next;
        finish(i); // a run stopped from inside itself stays listed until it reaches its next wait
        i = next;
    }
}

void scheduler::register_wait(std::uint32_t slot, wait_kind kind, double seconds, custom_wait* custom) {
    assert(slot < runs_.size());
    const std::uint64_t rank = resuming_rank_ != 0 ? resuming_rank_ : next_rank_++;
    if (kind == wait_kind::frame || kind == wait_kind::custom) {
        file_wait(slot, rank, kind == wait_kind::custom ? custom : nullptr);
        return;
    }
    const std::uint64_t seq = next_seq_++;
    hot_[slot].wait = seq;
    register_other_wait({seq, rank, slot, static_cast<std::uint32_t>(frame_), nullptr}, kind, seconds);
}

inline void scheduler::file_wait(std::uint32_t slot, std::uint64_t rank, custom_wait* custom) {
    // Inlined into the routine phase; growing is kept out of line so the common path stays short.
    const std::uint64_t seq = next_seq_++;
    hot_[slot].wait = seq;
    if (waiting_.size() == waiting_.capacity()) [[unlikely]]
        grow_waiting();
    waiting_.push_back({seq, rank, slot, static_cast<std::uint32_t>(frame_), custom});
}

void scheduler::grow_waiting() { waiting_.reserve(std::max<std::size_t>(64, waiting_.capacity() * 2)); }

void scheduler::register_other_wait(const waiter& w, wait_kind kind, double seconds) {
    if (kind == wait_kind::physics_step) {
        physics_waiting_.push_back(w);
        return;
    }
    if (kind == wait_kind::end_of_frame) {
        eof_waiting_.push_back(w);
        return;
    }
    const bool scaled = kind == wait_kind::seconds;
    std::vector<timed_waiter>& heap = scaled ? seconds_ : real_;
    runs_[w.slot].timed = true;
    ++live_timed_;
    heap.push_back({w, (scaled ? scaled_now_ : real_now_) + seconds});
    std::push_heap(heap.begin(), heap.end(), due_later{});
}

void scheduler::set_current(std::uint32_t slot, std::coroutine_handle<> h) {
    if (slot < hot_.size()) hot_[slot].current = h;
}

void scheduler::set_clock(double scaled_now, double real_now, std::uint64_t frame) {
    scaled_now_ = scaled_now;
    real_now_ = real_now;
    frame_ = frame;
}

void scheduler::resume(std::uint32_t slot) {
    // Runs end at once when their owner dies or its object is switched off, so a live run always may go on.
    assert(handle_registry::comp(runs_[slot].owner) != nullptr &&
           handle_registry::comp(runs_[slot].owner)->object().active_in_hierarchy());
    hot_[slot].running = true;
    std::coroutine_handle<> h = hot_[slot].current;
    h.resume();
    // hot_ may have grown while the routine ran: index again.
    run_hot& r = hot_[slot];
    r.running = false;
    if (r.stop || !r.current) finish(slot); // no current coroutine: the routine ran to its end
}

inline void scheduler::resume_in_phase(std::uint32_t slot, std::uint64_t rank) {
    // As resume, with the run's next-frame wait taken up here instead of through a call from the routine.
    assert(handle_registry::comp(runs_[slot].owner) != nullptr &&
           handle_registry::comp(runs_[slot].owner)->object().active_in_hierarchy());
    resuming_rank_ = rank;
    link_.slot = slot;
    hot_[slot].running = true;
    std::coroutine_handle<> h = hot_[slot].current;
    h.resume();
    link_.slot = none;
    run_hot& r = hot_[slot];
    r.running = false;
    if (link_.taken) {
        // Filed as register_wait would have filed it, in the same place; ended now if stopped meanwhile.
        link_.taken = false;
        file_wait(slot, rank, nullptr);
        if (r.stop) finish(slot);
        return;
    }
    if (r.stop || !r.current) finish(slot);
}

void scheduler::finish(std::uint32_t slot) {
    run& r = runs_[slot];
    if (r.serial == 0) return;
    if (hot_[slot].running) {
        // Stopped from inside itself (or from code it called): it ends when it next waits.
        hot_[slot].stop = true;
        return;
    }
    if (r.timed) {
        // Its wait stays in a heap as a stale entry, dropped when due or by a purge.
        --live_timed_;
        ++stale_timed_;
    }
    auto top = r.top;
    component* owner = r.owner_ptr;
    if (r.owner_prev != none)
        runs_[r.owner_prev].owner_next = r.owner_next;
    else if (owner != nullptr)
        owner->first_run_ = r.owner_next;
    if (r.owner_next != none) runs_[r.owner_next].owner_prev = r.owner_prev;
    r = run{};
    hot_[slot] = run_hot{};
    free_runs_.push_back(slot);
    --live_runs_;
    if (top) top.destroy();
    purge_timed();
}

// ---- waits -----------------------------------------------------------------------------------------------------

bool scheduler::earlier_place(const waiter& a, const waiter& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.seq < b.seq;
}

void scheduler::purge_timed() {
    if (stale_timed_ < 32 || stale_timed_ <= live_timed_ || resuming_rank_ != 0) return;
    for (auto* heap : {&seconds_, &real_}) {
        std::erase_if(*heap, [this](const timed_waiter& t) { return stale(t.w); });
        std::make_heap(heap->begin(), heap->end(), due_later{});
    }
    stale_timed_ = 0;
}

void scheduler::take_due(std::vector<timed_waiter>& heap, double now) {
    // Due waits made in this frame (wait_seconds(0) from a frame step) wait for the next one: set aside, then back.
    held_waits_.clear();
    while (!heap.empty() && heap.front().due <= now) {
        std::pop_heap(heap.begin(), heap.end(), due_later{});
        const timed_waiter t = heap.back();
        heap.pop_back();
        if (stale(t.w)) {
            --stale_timed_;
            continue;
        }
        if (made_this_frame(t.w)) {
            held_waits_.push_back(t);
            continue;
        }
        runs_[t.w.slot].timed = false;
        --live_timed_;
        due_.push_back(t.w);
    }
    for (const timed_waiter& t : held_waits_) {
        heap.push_back(t);
        std::push_heap(heap.begin(), heap.end(), due_later{});
    }
    held_waits_.clear();
}

void scheduler::prefetch_ahead(std::size_t i) const {
    // A resumption is a chain of dependent loads (wait, run, routine frame, component); asking for the run and
    // the frame of later waits ahead of time lets those loads overlap instead of queueing one after the other.
    // The owner is fetched too: its fields (past the component's own) are what a routine body mostly touches.
    constexpr std::size_t run_distance = 16, frame_distance = 8;
    if (i + run_distance < scratch_.size()) [[likely]]
        __builtin_prefetch(&hot_[scratch_[i + run_distance].slot]);
    if (i + frame_distance < scratch_.size()) [[likely]] {
        const run_hot& r = hot_[scratch_[i + frame_distance].slot];
        __builtin_prefetch(r.current.address());
        __builtin_prefetch(reinterpret_cast<const char*>(r.owner) + sizeof(component));
    }
}

void scheduler::resume_frame_waits(double scaled_now, double real_now, std::uint64_t frame) {
    set_clock(scaled_now, real_now, frame);
    // The due timed waits, merged by place with the list of next-frame and custom waits.
    scratch_.clear();
    due_.clear();
    take_due(seconds_, scaled_now_);
    take_due(real_, real_now_);
    std::sort(due_.begin(), due_.end(), earlier_place);
    scratch_.swap(waiting_);
    std::size_t d = 0;
    const std::size_t n = scratch_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (d < due_.size()) d = resume_due_before(&scratch_[i], d);
        prefetch_ahead(i);
        const waiter& w = scratch_[i];
        if (stale(w)) continue; // stopped meanwhile
        if (made_this_frame(w)) {
            waiting_.push_back(w);
            continue;
        }
        if (w.custom != nullptr) {
            resuming_rank_ = w.rank; // what the answer starts waits in its place
            if (w.custom->keep_waiting()) {
                if (!stale(w)) waiting_.push_back(w);
                continue;
            }
            if (stale(w)) continue;
        }
        resume_in_phase(w.slot, w.rank);
    }
    resume_due_before(nullptr, d);
    resuming_rank_ = 0;
    scratch_.clear();
    due_.clear();
    purge_timed();
}

std::size_t scheduler::resume_due_before(const waiter* next, std::size_t d) {
    // Due timed waits placed before the next list entry (all of them when there is none) resume first.
    while (d < due_.size() && (next == nullptr || earlier_place(due_[d], *next))) {
        const waiter t = due_[d++];
        if (stale(t)) continue; // stopped by a run resumed before it
        resume_in_phase(t.slot, t.rank);
    }
    return d;
}

void scheduler::resume_all(std::vector<waiter>& list) {
    scratch_.clear();
    scratch_.swap(list);
    for (const waiter& w : scratch_)
        if (!stale(w)) resume(w.slot);
    scratch_.clear();
}

void scheduler::resume_physics_waits() { resume_all(physics_waiting_); }
void scheduler::resume_end_of_frame_waits() { resume_all(eof_waiting_); }

void scheduler::clear() {
    for (std::uint32_t i = 0; i < runs_.size(); ++i)
        if (runs_[i].serial != 0) {
            hot_[i].running = false;
            finish(i);
        }
    for (std::uint32_t i = 0; i < calls_.size(); ++i)
        if (calls_[i].seq != 0) free_call(i);
    waiting_.clear();
    seconds_.clear();
    real_.clear();
    physics_waiting_.clear();
    eof_waiting_.clear();
    call_heap_.clear();
    held_.clear();
    stale_calls_ = stale_timed_ = live_timed_ = 0;
}

} // namespace engine

namespace engine {
void detail::register_wait(scheduler& runner, std::uint32_t slot, wait_kind kind, double seconds, custom_wait* custom) {
    runner.register_wait(slot, kind, seconds, custom);
}
} // namespace engine
