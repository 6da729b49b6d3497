#pragma once
// Plays one layer of an animator graph: the current state, and during a cross-fade the next one, each with its
// normalised time (0 at the clip's start, 1 at its end; looping clips go on past 1, the whole part counting the
// loops; clips that do not loop hold at 1).
//
// One update, for a delta of animator seconds (the frame's delta times the animator's speed):
//   1. both states' times advance by delta x state speed / clip length, and the cross-fade by delta; each event
//      whose clip time was passed fires once per pass (an event at 0 fires in the state's first update that moves
//      time); a delta of 0 moves nothing and fires nothing;
//   2. a finished cross-fade makes the next state current;
//   3. while not fading, the first transition whose conditions hold (and whose exit time was passed in this
//      update, when it has one) starts: its triggers are used up, the target starts at the transition's offset,
//      at once when the fade lasts 0 s.
#include <cstdint>

#include "engine/anim/animator_graph.h"

namespace engine {

class animator;

class layer_player {
public:
    static constexpr int none = -1;

    // Puts the layer in its default state at time 0.
    void start(const animator_graph::layer& layer);
    void update(float delta, animator& owner);

    // Jumps to a state at a normalised time, ending any cross-fade.
    void jump(int state, float normalised_time);
    // Fades from the current state to `state` over `seconds`, the target starting at a normalised time.
    void fade_to(int state, float seconds, float normalised_time);

    const animator_graph::layer* layer() const { return layer_; }
    int current() const { return current_; }
    float current_time() const { return current_time_; }
    int next() const { return next_; }
    float next_time() const { return next_time_; }
    // 0..1 of the cross-fade, 0 when not fading.
    float fade_progress() const;
    const animator_graph::state* state_at(int index) const;

private:
    // Advances one state's time and fires the events passed; false when an event handler changed this layer.
    bool advance(int state, float& time, float delta, animator& owner);
    bool holds(const animator_graph::transition& t, float before, float after, animator& owner) const;
    void take(const animator_graph::transition& t, animator& owner);

    const animator_graph::layer* layer_ = nullptr;
    int current_ = none;
    float current_time_ = 0;
    bool current_moved_ = false; // the current state's time has moved since it was entered
    int next_ = none;
    float next_time_ = 0;
    bool next_moved_ = false;
    float fade_elapsed_ = 0;
    float fade_duration_ = 0;
    std::uint64_t changes_ = 0; // counts jumps and fades, to see changes made from event handlers
};

} // namespace engine
