#include "engine/physics/detail/pair_tracker.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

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

void pair_tracker::finish_step() {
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
    next_.clear();
    transitions_.clear();
    std::size_t i = 0, j = 0;
    while (i < pairs_.size() || j < current_.size()) {
        const bool take_old =
            j == current_.size() || (i < pairs_.size() && less(pairs_[i].lo, pairs_[i].hi, pairs_[i].trigger,
                                                               current_[j].lo, current_[j].hi, current_[j].trigger));
        const bool take_new =
            i == pairs_.size() || (j < current_.size() && less(current_[j].lo, current_[j].hi, current_[j].trigger,
                                                               pairs_[i].lo, pairs_[i].hi, pairs_[i].trigger));
        if (take_old) {
            const tracked& t = pairs_[i++];
            collider* lo = t.c_lo.get();
            collider* hi = t.c_hi.get();
            if (lo == nullptr || hi == nullptr) {
                next_.push_back(t); // a destroyed collider: its destruction step delivers the exit
                continue;
            }
            step_pair p;
            p.lo = t.lo;
            p.hi = t.hi;
            p.trigger = t.trigger;
            p.c_lo = lo;
            p.c_hi = hi;
            p.b_lo = t.b_lo.get();
            p.b_hi = t.b_hi.get();
            transitions_.push_back({pair_phase::exit, p});
        } else if (take_new) {
            const step_pair& p = current_[j++];
            next_.push_back(track(p));
            transitions_.push_back({pair_phase::enter, p});
        } else {
            const step_pair& p = current_[j++];
            // The same colliders: their handles stay; a body may have changed.
            tracked& t = next_.emplace_back(pairs_[i++]);
            if (t.b_lo.get() != p.b_lo) t.b_lo = handle<rigid_body>(p.b_lo);
            if (t.b_hi.get() != p.b_hi) t.b_hi = handle<rigid_body>(p.b_hi);
            transitions_.push_back({pair_phase::stay, p});
        }
    }
    pairs_.swap(next_);
}

void pair_tracker::clear() {
    pairs_.clear();
    next_.clear();
    current_.clear();
    transitions_.clear();
}

} // namespace engine
