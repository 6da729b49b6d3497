#pragma once
// Tuning of one physics world. Distances in metres, speeds in m/s, times in seconds.
#include "engine/math/vec3.h"

namespace engine {

struct physics_settings {
    vec3 gravity{0, -9.81f, 0};       // m/s^2
    bool queries_hit_triggers = true; // what trigger_interaction::use_global means
    int solver_iterations = 8;
    float contact_offset = 0.01f;    // shapes closer than this already count as touching
    float penetration_slop = 0.002f; // overlap the push-out leaves alone
    float correction_rate = 0.5f;    // share of the remaining overlap pushed out per step
    float bounce_threshold = 1.0f;   // slower impacts do not bounce
    float sleep_speed = 0.05f;       // m/s (rad/s for turning): slower bodies fall asleep ...
    float sleep_time = 0.5f;         // ... after staying slower for this long
    float max_angular_speed = 50.0f; // rad/s
    float cell_size = 4.0f;          // broad phase grid
};

} // namespace engine
