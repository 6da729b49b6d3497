#pragma once
// A barrier of the later parking courses that slides across the way and back: from where it stands at its first
// frame to `travel` metres further (world axes) over `move_seconds`, rests there `rest_seconds`, slides back and
// rests again, for as long as its level is on. It moves only while its animator plays: the hit counter switches a
// touched barrier's animator off for 3 s, which holds it where it is. Put it beside a kinematic rigid body (the
// body carries its trigger along).
#include "engine/core/component.h"
#include "engine/math/vec3.h"

class sliding_barrier : public engine::component_of<sliding_barrier> {
public:
    engine::vec3 travel;    // metres from the near end to the far end
    float move_seconds = 2; // seconds from one end to the other
    float rest_seconds = 3; // seconds at each end
    float start_phase = 0;  // seconds into the cycle at the first frame

    // Where it stands at `phase` seconds into its cycle, as a fraction of the travel (0 near end, 1 far end).
    float fraction_at(float phase) const;
    // Where it stands now, as a fraction of the travel.
    float fraction_now() const { return fraction_at(phase_); }
    // How far it will have moved `seconds` from now if nothing holds it, metres (world axes).
    engine::vec3 offset_after(float seconds) const;

    void on_first_frame() override;
    void on_physics_step() override;

private:
    engine::vec3 origin_;
    float phase_ = 0;
    bool started_ = false; // physics steps of a frame come before its first-frame steps
};
