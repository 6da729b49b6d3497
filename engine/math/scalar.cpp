/*
 * Stateless scalar helpers in which the larger functions are built from a few small ones. repeat
 * feeds delta_angle, which in turn carries the angle functions, and clamp01 bounds the
 * interpolation factors. smooth_damp is the one function with memory between calls, held in the
 * caller's velocity.
 */
#include "engine/math/scalar.h"

#include <algorithm>
#include <cmath>

namespace engine::mathf {

float clamp(float value, float min, float max) {
    // NaN fails both tests and is returned unchanged.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int saturating_add(int a, int b) {
    // The sum is formed in a wider type, since int overflow is undefined.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }

float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

float lerp_unclamped(float a, float b, float t) { return a + (b - a) * t; }

float inverse_lerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    // Also works for descending ends: (10, 0, 7.5) gives -2.5 / -10 = 0.25.
    return clamp01((value - a) / (b - a));
}

float delta_angle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    // Exactly opposite angles give +180.
    float d = repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float lerp_angle(float a, float b, float t) { return a + delta_angle(a, b) * clamp01(t); }

float move_towards(float current, float target, float max_delta) {
    if (std::fabs(target - current) <= max_delta) return target;
    return current + sign(target - current) * max_delta;
}

float move_towards_angle(float current, float target, float max_delta) {
    const float d = delta_angle(current, target);
    if (-max_delta < d && d < max_delta) return target;
    return move_towards(current, current + d, max_delta);
}

float smooth_step(float from, float to, float t) {
    t = clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

float smooth_damp(float current, float target, float& velocity, float smooth_time, float max_speed, float delta_time) {
    if (!(delta_time > 0.0f)) return current;
    smooth_time = smooth_time < 0.0001f ? 0.0001f : smooth_time;
    const float omega = 2.0f / smooth_time;
    const float x = omega * delta_time;
    // Polynomial approximation of exp(-x), which keeps the step stable for large delta_time.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float max_change = max_speed * smooth_time;
    const float change = clamp(current - target, -max_change, max_change);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * delta_time;
    velocity = (velocity - omega * temp) * decay;
    float out = goal + (change + temp) * decay;
    // Never overshoot the real target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

float repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // floor rounds down, so negatives wrap upwards: repeat(-30, 360) gives 330. Rounding can make
    // the result equal length itself.
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float ping_pong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    t = repeat(t, length * 2.0f);
    // Folds the doubled range back: with length 3, t = 4 gives 3 - 1 = 2.
    return length - std::fabs(t - length);
}

float sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

bool approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    // The epsilon term lets 0 equal 0, because the comparison is strict.
    return std::fabs(b - a) < std::fmax(1e-6f * scale, epsilon * 8.0f);
}

float round_half_even(float f) {
    if (!std::isfinite(f)) return f;
    const float lower = std::floor(f);
    const float frac = f - lower;
    if (frac > 0.5f) return lower + 1.0f;
    // Adding 0.0f turns -0 into +0.
    if (frac < 0.5f) return lower + 0.0f;
    return std::fmod(lower, 2.0f) == 0.0f ? lower + 0.0f : lower + 1.0f;
}

int round_half_even_to_int(float f) {
    if (std::isnan(f)) return 0;
    const float r = round_half_even(f);
    // The largest int has no exact float, so the test is against 2^31. -2^31 is exact and valid,
    // hence the strict test below.
    if (r >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (r < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

} // namespace engine::mathf
