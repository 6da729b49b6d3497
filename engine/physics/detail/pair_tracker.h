#pragma once
// Buffered contact and trigger pairs: the pairs touching in this step against those of the last one give the
// enter, stay and exit transitions to deliver after the step. A pair whose collider was destroyed is kept until
// that collider's destruction step asks for it (forget), so its exit is delivered exactly once. Storage is reused.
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
    int contact = -1;    // index of the step's contact data, -1 for triggers and exits
    bool lo_is_a = true; // the contact data's first shape is lo
    vec3 v_lo, v_hi;     // velocities before solving
};

enum class pair_phase : std::uint8_t { enter, stay, exit };

struct pair_transition {
    pair_phase phase;
    step_pair pair;
};

class pair_tracker {
public:
    void begin_step() { current_.clear(); }
    void add(const step_pair& p) { current_.push_back(p); }
    void finish_step();
    std::span<const pair_transition> transitions() const { return transitions_; }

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
    static bool less(std::uint64_t alo, std::uint64_t ahi, bool at, std::uint64_t blo, std::uint64_t bhi, bool bt);
    static tracked track(const step_pair& p);

    std::vector<tracked> pairs_; // sorted by (lo, hi, trigger)
    std::vector<tracked> next_;
    std::vector<step_pair> current_;
    std::vector<pair_transition> transitions_;
};

template <class F>
void pair_tracker::forget(std::uint64_t serial, F&& fn) {
    bool any = false;
    for (const tracked& t : pairs_) {
        if (t.lo != serial && t.hi != serial) continue;
        any = true;
        const bool self_lo = t.lo == serial;
        fn(tracked_view{t.trigger, self_lo, self_lo ? t.c_hi.get() : t.c_lo.get(),
                        self_lo ? t.b_lo.get() : t.b_hi.get(), self_lo ? t.b_hi.get() : t.b_lo.get()});
    }
    if (any) std::erase_if(pairs_, [serial](const tracked& t) { return t.lo == serial || t.hi == serial; });
}

} // namespace engine
