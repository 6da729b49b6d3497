/*
 * Turns the pairs a step reports into sorted enter, stay and exit transitions by walking them
 * alongside the pairs of the step before. begin_step() empties the incoming list, add() and hold()
 * fill it, release() returns resting pairs to the earlier side, and finish_step() sorts, compares
 * and then splices in the stays of resting pairs. It all rests on one order, (lo, hi, trigger):
 * lists are merged linearly, so each must be sorted by it first. An id from hold() indexes held_,
 * and a dropped one passes through freeing_ before it is handed out again.
 */
#include "engine/physics/detail/pair_tracker.h"

#include <algorithm>

#include "engine/physics/detail/make_room.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

// False sorts before true, so a contact pair and a trigger pair of the same two colliders are
// separate keys, the contact first: (1, 2, false), then (1, 2, true).
bool pair_tracker::less(std::uint64_t alo, std::uint64_t ahi, bool at, std::uint64_t blo, std::uint64_t bhi, bool bt) {
    if (alo != blo) return alo < blo;
    if (ahi != bhi) return ahi < bhi;
    return at < bt;
}

pair_tracker::tracked pair_tracker::track(const step_pair& p) {
    return {p.lo,
            p.hi,
            p.trigger,
            handle<collider>(p.c_lo),
            handle<collider>(p.c_hi),
            handle<rigid_body>(p.b_lo),
            handle<rigid_body>(p.b_hi)};
}

void pair_tracker::begin_step() {
    current_.clear();
    make_room(current_, tracked_count());
}

step_pair pair_tracker::pair_of(const tracked& t) {
    step_pair p;
    p.lo = t.lo;
    p.hi = t.hi;
    p.trigger = t.trigger;
    p.c_lo = t.c_lo.get();
    p.c_hi = t.c_hi.get();
    p.b_lo = t.b_lo.get();
    p.b_hi = t.b_hi.get();
    return p;
}

// Only contact and lo_is_a are stored here; the entry's pair is filled by keep() during
// finish_step(), which finds the id through the held field of the copy in current_.
std::uint32_t pair_tracker::hold(const step_pair& p) {
    std::uint32_t id;
    if (free_held_.empty()) {
        id = static_cast<std::uint32_t>(held_.size());
        // The lists of held ids grow with the held pairs, together.
        const std::size_t n = held_.size() + 1;
        make_room(held_, n);
        for (auto* ids : {&free_held_, &freeing_, &stays_, &scratch_, &new_held_}) make_room(*ids, n);
        make_room(released_, n);
        held_.emplace_back();
    } else {
        id = free_held_.back();
        free_held_.pop_back();
    }
    held_entry& h = held_[id];
    h.in_use = true;
    h.contact = p.contact;
    h.lo_is_a = p.lo_is_a;
    step_pair& added = current_.emplace_back(p);
    added.held = id;
    return id;
}

void pair_tracker::release(std::uint32_t id, std::uint64_t lo, std::uint64_t hi, bool trigger) {
    if (id >= held_.size()) return;
    const held_entry& h = held_[id];
    if (!h.in_use || h.pair.lo != lo || h.pair.hi != hi || h.pair.trigger != trigger) return; // forgotten since
    released_.push_back(h.pair);
    drop_held(id);
}

// Linear probing from a hashed start: with 64 places, serial 1 starts at 57 and serial 2 at 50.
// The search for an unlisted serial ends only at a free place, which link_held() ensures by
// growing the table in time.
std::size_t pair_tracker::place_of(std::uint64_t serial) const {
    const std::size_t mask = by_serial_.size() - 1;
    std::size_t at = static_cast<std::size_t>((serial * 0x9e3779b97f4a7c15ull) >> 32) & mask;
    while (by_serial_[at].serial != 0 && by_serial_[at].serial != serial) at = (at + 1) & mask;
    return at;
}

// Puts the entry at the head of two lists, one per collider. h.pair must already be set, since its
// serials pick the lists and side_of() reads them.
void pair_tracker::link_held(std::uint32_t id) {
    held_entry& h = held_[id];
    if (h.linked) unlink_held(id);
    // Leaves room for two new serials at half full: with 64 places, 30 listed serials still fit (2
    // * 32 = 64), while 31 double the table.
    if (2 * (serials_ + 2) > by_serial_.size()) { // grow, placing every listed serial again
        std::vector<serial_entry> old(by_serial_.size() * 2);
        old.swap(by_serial_);
        for (const serial_entry& e : old)
            if (e.serial != 0) by_serial_[place_of(e.serial)] = e;
    }
    for (int side = 0; side < 2; ++side) {
        const std::uint64_t serial = side == 0 ? h.pair.lo : h.pair.hi;
        serial_entry& e = by_serial_[place_of(serial)];
        if (e.serial == 0) {
            e.serial = serial;
            ++serials_;
        } else {
            // A collider can be hi in one pair and lo in another: for serial 7, pair (3, 7) chains
            // through side 1 and (7, 9) through side 0, so the neighbour's side is looked up.
            held_[e.first].prev[side_of(e.first, serial)] = id;
        }
        h.next[side] = e.first;
        h.prev[side] = none;
        e.first = id;
    }
    h.linked = true;
}

void pair_tracker::unlink_held(std::uint32_t id) {
    held_entry& h = held_[id];
    for (int side = 0; side < 2; ++side) {
        const std::uint64_t serial = side == 0 ? h.pair.lo : h.pair.hi;
        const std::uint32_t before = h.prev[side], after = h.next[side];
        if (after != none) held_[after].prev[side_of(after, serial)] = before;
        if (before != none) {
            held_[before].next[side_of(before, serial)] = after;
        } else {
            // With no entry before it, this one was the head, so the table itself changes; a
            // serial with no held pairs left gives up its place.
            const std::size_t at = place_of(serial);
            if (after != none)
                by_serial_[at].first = after;
            else
                erase_serial(at);
        }
    }
    h.linked = false;
}

// Frees a place and moves back the serials after it that would no longer be found past the gap.
void pair_tracker::erase_serial(std::size_t at) {
    const std::size_t mask = by_serial_.size() - 1;
    by_serial_[at] = {};
    --serials_;
    // Walks the run up to the next free place. With the gap at 10, an entry at 12 whose home is 9
    // moves to 10, since a search from 9 would stop at the gap; one whose home is 11 stays. Each
    // move opens a new gap, treated the same way.
    for (std::size_t next = (at + 1) & mask; by_serial_[next].serial != 0; next = (next + 1) & mask) {
        const std::size_t home =
            static_cast<std::size_t>((by_serial_[next].serial * 0x9e3779b97f4a7c15ull) >> 32) & mask;
        // Stays when its home lies cyclically in (at, next].
        if (((next - home) & mask) < ((next - at) & mask)) continue;
        by_serial_[at] = by_serial_[next];
        by_serial_[next] = {};
        at = next;
    }
}

// Unlinking comes first because it reads the pair's serials, blanked below. The id waits in
// freeing_ because stays_ may still list it: reused at once, it would bring the new pair in at the
// old one's place.
void pair_tracker::drop_held(std::uint32_t id) {
    held_entry& h = held_[id];
    if (h.linked) unlink_held(id);
    h.in_use = false;
    h.fresh = false;
    h.pair = tracked{};
    freeing_.push_back(id);
}

// Goes on as tracked: to rest when the simulation holds it, else among the next step's pairs.
void pair_tracker::keep(const step_pair& p, const tracked& t) {
    if (p.held == none) {
        next_.push_back(t);
        return;
    }
    held_[p.held].pair = t;
    held_[p.held].fresh = true;
    link_held(p.held);
    new_held_.push_back(p.held);
}

void pair_tracker::finish_step(stay_test wanted, bool recheck) {
    const auto order = [](const step_pair& a, const step_pair& b) {
        return less(a.lo, a.hi, a.trigger, b.lo, b.hi, b.trigger);
    };
    // Pairs kept at rest arrive in order step after step: no sort then.
    if (!std::is_sorted(current_.begin(), current_.end(), order)) std::sort(current_.begin(), current_.end(), order);
    // A pair seen twice in one step (it should not be) counts once.
    current_.erase(std::unique(current_.begin(), current_.end(),
                               [](const step_pair& a, const step_pair& b) {
                                   return a.lo == b.lo && a.hi == b.hi && a.trigger == b.trigger;
                               }),
                   current_.end());
    // The last step's pairs: those tracked and those let go from rest.
    const std::vector<tracked>* last = &pairs_;
    if (!released_.empty()) {
        // Pairs are released in any order, but the merge needs both lists sorted: pairs_ (1,2),
        // (3,4) and released (2,5) give (1,2), (2,5), (3,4).
        std::sort(released_.begin(), released_.end(), [](const tracked& a, const tracked& b) { return less(a, b); });
        make_room(last_, pairs_.size() + released_.size());
        last_.resize(pairs_.size() + released_.size());
        std::merge(pairs_.begin(), pairs_.end(), released_.begin(), released_.end(), last_.begin(),
                   [](const tracked& a, const tracked& b) { return less(a, b); });
        last = &last_;
    }
    const std::vector<tracked>& before = *last;
    next_.clear();
    transitions_.clear();
    new_held_.clear();
    std::size_t i = 0, j = 0;
    // Both lists are sorted, so one pass settles each key. Before (1,2), (1,4) and now (1,4),
    // (2,3) give exit (1,2), stay (1,4), enter (2,3). When neither key is smaller, they are the
    // same pair. next_ is filled in this order and needs no sort.
    while (i < before.size() || j < current_.size()) {
        const bool take_old =
            j == current_.size() || (i < before.size() && less(before[i].lo, before[i].hi, before[i].trigger,
                                                               current_[j].lo, current_[j].hi, current_[j].trigger));
        const bool take_new =
            i == before.size() || (j < current_.size() && less(current_[j].lo, current_[j].hi, current_[j].trigger,
                                                               before[i].lo, before[i].hi, before[i].trigger));
        if (take_old) {
            const tracked& t = before[i++];
            collider* lo = t.c_lo.get();
            collider* hi = t.c_hi.get();
            if (lo == nullptr || hi == nullptr) {
                next_.push_back(t); // a destroyed collider: its destruction step delivers the exit
                continue;
            }
            step_pair p = pair_of(t);
            transitions_.push_back({pair_phase::exit, p});
        } else if (take_new) {
            const step_pair& p = current_[j++];
            keep(p, track(p));
            transitions_.push_back({pair_phase::enter, p});
        } else {
            const step_pair& p = current_[j++];
            // The same colliders: their handles stay; a body may have changed.
            tracked t = before[i++];
            if (t.b_lo.get() != p.b_lo) t.b_lo = handle<rigid_body>(p.b_lo);
            if (t.b_hi.get() != p.b_hi) t.b_hi = handle<rigid_body>(p.b_hi);
            keep(p, t);
            transitions_.push_back({pair_phase::stay, p});
        }
    }
    pairs_.swap(next_);
    released_.clear();
    make_room(last_, pairs_.size() + held_.size()); // for the pairs let go from rest, ahead
    add_held_stays(wanted, recheck);
}

// The stays of the pairs held from before this step, merged into the transitions in pair order; then the list of
// held pairs whose stays may be wanted, for the next step.
void pair_tracker::add_held_stays(stay_test wanted, bool recheck) {
    const auto by_pair = [this](std::uint32_t a, std::uint32_t b) { return less(held_[a].pair, held_[b].pair); };
    if (recheck) { // every held pair from before this step is looked at again
        stays_.clear();
        for (std::uint32_t id = 0; id < held_.size(); ++id)
            if (held_[id].in_use) stays_.push_back(id);
        // A pair held in this step already has its enter or stay among the transitions and joins
        // stays_ further down; left in here, it would be listed twice.
        std::erase_if(stays_, [this](std::uint32_t id) { return held_[id].fresh; });
        std::sort(stays_.begin(), stays_.end(), by_pair);
    }
    std::size_t kept = 0;
    merged_.clear();
    if (!stays_.empty()) make_room(merged_, transitions_.size() + stays_.size());
    std::size_t t = 0;
    for (std::uint32_t id : stays_) {
        const held_entry& h = held_[id];
        // Dropped by release() or forget(); skipping it here takes its id off the list before the
        // id can be reused.
        if (!h.in_use) continue;
        step_pair p = pair_of(h.pair);
        if (p.c_lo == nullptr || p.c_hi == nullptr) { // its destruction step forgets it
            stays_[kept++] = id;
            continue;
        }
        p.contact = h.contact;
        p.lo_is_a = h.lo_is_a;
        // A refused pair leaves the list and is not asked about again until a recheck.
        if (wanted != nullptr && !wanted(p)) continue;
        stays_[kept++] = id;
        for (; t < transitions_.size() && less(transitions_[t].pair.lo, transitions_[t].pair.hi,
                                               transitions_[t].pair.trigger, p.lo, p.hi, p.trigger);
             ++t)
            merged_.push_back(transitions_[t]);
        merged_.push_back({pair_phase::stay, p});
    }
    stays_.resize(kept);
    if (!merged_.empty()) {
        merged_.insert(merged_.end(), transitions_.begin() + static_cast<std::ptrdiff_t>(t), transitions_.end());
        transitions_.swap(merged_);
    }
    // This step's new held pairs join the list (their stays start with the next step).
    std::size_t joined = 0;
    for (std::uint32_t id : new_held_) {
        if (!held_[id].in_use) continue;
        step_pair p = pair_of(held_[id].pair);
        p.contact = held_[id].contact;
        p.lo_is_a = held_[id].lo_is_a;
        if (wanted != nullptr && (p.c_lo == nullptr || p.c_hi == nullptr || !wanted(p))) continue;
        stays_.push_back(id);
        ++joined;
    }
    if (joined > 0) {
        // The part before mid is still in order, so only the newcomers are sorted, then merged in.
        const auto mid = stays_.end() - static_cast<std::ptrdiff_t>(joined);
        std::sort(mid, stays_.end(), by_pair);
        scratch_.resize(stays_.size());
        std::merge(stays_.begin(), mid, mid, stays_.end(), scratch_.begin(), by_pair);
        stays_.swap(scratch_);
    }
    for (std::uint32_t id : new_held_) held_[id].fresh = false;
    // Only now is stays_ rid of the dropped ids, so hold() may hand them out from here on.
    free_held_.insert(free_held_.end(), freeing_.begin(), freeing_.end());
    freeing_.clear();
}

void pair_tracker::clear() {
    pairs_.clear();
    next_.clear();
    current_.clear();
    transitions_.clear();
    released_.clear();
    held_.clear();
    free_held_.clear();
    freeing_.clear();
    stays_.clear();
    new_held_.clear();
    scratch_.clear();
    // Keeps the grown size, a power of two that place_of() needs for its mask, and only empties
    // the places.
    by_serial_.assign(by_serial_.size(), serial_entry{});
    serials_ = 0;
}

} // namespace engine
