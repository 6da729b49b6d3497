/*
 * Moves an object back and forth by turning a running phase in seconds into a fraction of the
 * travel. Physics steps advance the phase and place the object at origin plus travel times that
 * fraction; offset_after() uses the same function to predict movement without changing anything.
 */
#include "content/glue/sliding_barrier.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/physics/rigid_body.h"

float sliding_barrier::fraction_at(float phase) const {
    const float cycle = 2 * (move_seconds + rest_seconds);
    // Also keeps fmod from dividing by a zero cycle.
    if (!(cycle > 0)) return 0;
    float t = std::fmod(phase, cycle);
    // fmod keeps the sign of the phase: with the default 10 s cycle, -1 becomes 9.
    if (t < 0) t += cycle;
    // rest at the near end, slide out, rest at the far end, slide back
    if (t < rest_seconds) return 0;
    t -= rest_seconds;
    // With the defaults, phase 4 leaves 1 s of the 2 s slide, so the fraction is 0.5; phase 9
    // gives 0.5 on the way back.
    if (t < move_seconds) return engine::mathf::smooth_step(0.0f, 1.0f, t / move_seconds);
    t -= move_seconds;
    if (t < rest_seconds) return 1;
    t -= rest_seconds;
    return engine::mathf::smooth_step(0.0f, 1.0f, 1.0f - t / move_seconds);
}

engine::vec3 sliding_barrier::offset_after(float seconds) const {
    if (!started_) return {};
    return travel * (fraction_at(phase_ + seconds) - fraction_at(phase_));
}

void sliding_barrier::on_first_frame() {
    origin_ = transform().position();
    phase_ = start_phase;
    started_ = true;
}

void sliding_barrier::on_physics_step() {
    const auto* anim = object().get_component<engine::animator>();
    // The phase stands still too, so a held barrier resumes where it stopped.
    if (!started_ || (anim != nullptr && !anim->enabled())) return; // not placed yet, or held by a touch
    phase_ += engine::time().delta;
    const engine::vec3 at = origin_ + travel * fraction_at(phase_);
    if (auto* body = object().get_component<engine::rigid_body>())
        body->move_position(at);
    else
        transform().set_position(at);
}
