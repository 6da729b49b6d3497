#pragma once
// Buffered contact and trigger pairs: the pairs touching in this step against those of the last one give the
// enter, stay and exit transitions to deliver after the step. A pair whose collider was destroyed is kept until
// that collider's destruction step asks for it (forget), so its exit is delivered exactly once. Storage is reused.
//
// Pairs at rest (both sides asleep or static) are held: reported once, when they go to rest, and then kept out of
// the step's lists until released, when they count among the last step's pairs again. A held pair's stays still
// come every step, merged in pair order, for the held pairs whose sides may take them (a list looked at again only
// when components were made); so a step costs the pairs that are not at rest and those stays. Held pairs are listed
// by collider too, so that a destroyed collider costs its own held pairs (and the pairs not at rest).
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/vec3.h"

namespace engine {

class collider;
class rigid_body;

// One touching pair as a step saw it; pointers valid during that step. "lo" is the collider created first.
struct step_pair {
    std::uint64_t lo = 0, hi = 0;
    bool trigger = false;
    collider* c_lo = nullptr;
    collider* c_hi = nullptr;
    rigid_body* b_lo = nullptr;
    rigid_body* b_hi = nullptr;
    int contact = -1;                 // index of the step's contact data, -1 for triggers and exits
    bool lo_is_a = true;              // the contact data's first shape is lo
    vec3 v_lo, v_hi;                  // velocities before solving
    std::uint32_t held = 0xffffffffu; // given to hold(): the held pair's id
};

enum class pair_phase : std::uint8_t { enter, stay, exit };

struct pair_transition {
    pair_phase phase;
    step_pair pair;
};

class pair_tracker {
public:
    static constexpr std::uint32_t none = 0xffffffffu;
    // Whether any side of a touching pair may take its stay.
    using stay_test = bool (*)(const step_pair&);

    // Room for as many pairs as are tracked, held ones included: a step that finds them all again allocates nothing.
    void begin_step();
    void add(const step_pair& p) { current_.push_back(p); }
    // p touches in this step and goes to rest: reported in this step as added, then held. Returns its id.
    std::uint32_t hold(const step_pair& p);
    // The held pair (id, with its pair's serials) counts among the last step's pairs again.
    void release(std::uint32_t id, std::uint64_t lo, std::uint64_t hi, bool trigger);
    // recheck: components were made since the last step (a held pair's side may take stays now).
    void finish_step(stay_test wanted = nullptr, bool recheck = false);
    std::span<const pair_transition> transitions() const { return transitions_; }
    std::size_t held_count() const { return held_.size() - free_held_.size() - freeing_.size(); }
    std::size_t tracked_count() const { return pairs_.size() + held_count(); }

    // The tracked pairs of a collider, for its exits when it is destroyed; they are forgotten.
    struct tracked_view {
        bool trigger;
        bool self_is_lo;
        collider* other; // null when it is gone too
        rigid_body* self_body;
        rigid_body* other_body;
    };
    template <class F>
    void forget(std::uint64_t serial, F&& fn);
    void clear();

private:
    struct tracked {
        std::uint64_t lo, hi;
        bool trigger;
        handle<collider> c_lo, c_hi;
        handle<rigid_body> b_lo, b_hi;
    };
    struct held_entry {
        tracked pair;
        int contact = -1; // its contact data for the stays
        bool lo_is_a = true;
        bool in_use = false;
        bool fresh = false;                                           // held in this step
        bool linked = false;                                          // listed under its two colliders' serials
        std::uint32_t next[2] = {none, none}, prev[2] = {none, none}; // the lo side's list, then the hi side's
    };
    // Each collider's held pairs, by serial: the first of a list chained through the held entries, so that a
    // destroyed collider costs its own held pairs, not every pair at rest. Open addressing, serial 0 for a free
    // place; the table only grows.
    struct serial_entry {
        std::uint64_t serial = 0;
        std::uint32_t first = none;
    };
    static bool less(std::uint64_t alo, std::uint64_t ahi, bool at, std::uint64_t blo, std::uint64_t bhi, bool bt);
    static bool less(const tracked& a, const tracked& b) { return less(a.lo, a.hi, a.trigger, b.lo, b.hi, b.trigger); }
    static tracked track(const step_pair& p);
    static step_pair pair_of(const tracked& t);
    void keep(const step_pair& p, const tracked& t);
    void add_held_stays(stay_test wanted, bool recheck);
    void drop_held(std::uint32_t id);
    std::size_t place_of(std::uint64_t serial) const; // its place, or the free one where it would go
    void link_held(std::uint32_t id);
    void unlink_held(std::uint32_t id);
    void erase_serial(std::size_t at);
    int side_of(std::uint32_t id, std::uint64_t serial) const { return held_[id].pair.lo == serial ? 0 : 1; }

    std::vector<tracked> pairs_; // sorted by (lo, hi, trigger)
    std::vector<tracked> next_;
    std::vector<tracked> released_; // held pairs let go in this step
    std::vector<tracked> last_;     // pairs_ with released_ merged in
    std::vector<step_pair> current_;
    std::vector<pair_transition> transitions_;
    std::vector<pair_transition> merged_; // the step's transitions with the held pairs' stays
    std::vector<held_entry> held_;
    std::vector<std::uint32_t> free_held_;
    std::vector<std::uint32_t> freeing_;  // ids let go in this step: free once its stays are listed
    std::vector<std::uint32_t> stays_;    // held ids whose stays may be wanted, in pair order
    std::vector<std::uint32_t> new_held_; // held in this step
    std::vector<std::uint32_t> scratch_;
    std::vector<serial_entry> by_serial_ = std::vector<serial_entry>(64); // a power of two, at most half full
    std::size_t serials_ = 0;
};

template <class F>
void pair_tracker::forget(std::uint64_t serial, F&& fn) {
    const auto tell = [&](const tracked& t) {
        const bool self_lo = t.lo == serial;
        fn(tracked_view{t.trigger, self_lo, self_lo ? t.c_hi.get() : t.c_lo.get(),
                        self_lo ? t.b_lo.get() : t.b_hi.get(), self_lo ? t.b_hi.get() : t.b_lo.get()});
    };
    // In pair order, held pairs among the others as they would have been tracked.
    bool any = false;
    last_.clear();
    scratch_.clear();
    const serial_entry& listed = by_serial_[place_of(serial)];
    if (listed.serial == serial)
        for (std::uint32_t id = listed.first; id != none; id = held_[id].next[side_of(id, serial)]) {
            scratch_.push_back(id);
            last_.push_back(held_[id].pair);
        }
    std::sort(last_.begin(), last_.end(), [](const tracked& a, const tracked& b) { return less(a, b); });
    std::size_t j = 0;
    for (const tracked& t : pairs_) {
        if (t.lo != serial && t.hi != serial) continue;
        for (; j < last_.size() && less(last_[j], t); ++j) tell(last_[j]);
        any = true;
        tell(t);
    }
    for (; j < last_.size(); ++j) tell(last_[j]);
    if (any) std::erase_if(pairs_, [serial](const tracked& t) { return t.lo == serial || t.hi == serial; });
    // Their ids are freed at the end of the next step, once its walk of the stays has passed over them.
    for (std::uint32_t id : scratch_) drop_held(id);
}

} // namespace engine
