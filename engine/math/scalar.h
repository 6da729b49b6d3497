#pragma once
// Scalar helpers on 32-bit floats. Angles are in degrees unless a name says radians.
// Interpolations clamp their factor to 0..1 unless named _unclamped.
#include <limits>

namespace engine::mathf {

inline constexpr float pi = 3.14159265358979323846f;
inline constexpr float deg2rad = pi / 180.0f;
inline constexpr float rad2deg = 180.0f / pi;
// The smallest positive float (a denormal, about 1.4e-45), not the machine epsilon.
inline constexpr float epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float negative_infinity = -std::numeric_limits<float>::infinity();

float clamp(float value, float min, float max);
int clamp(int value, int min, int max);
// a + b held to the int range instead of wrapping.
int saturating_add(int a, int b);
float clamp01(float value);

float lerp(float a, float b, float t);
float lerp_unclamped(float a, float b, float t);
// Where value lies between a and b, clamped to 0..1; equal ends give 0.
float inverse_lerp(float a, float b, float value);
// Lerp along the shorter way round the circle.
float lerp_angle(float a, float b, float t);
// Shortest signed difference from current to target, in -180..180.
float delta_angle(float current, float target);

// Steps current towards target by at most max_delta (a negative max_delta moves away).
float move_towards(float current, float target, float max_delta);
float move_towards_angle(float current, float target, float max_delta);

// Hermite smoothing 3t^2 - 2t^3 of the clamped factor, between from and to.
float smooth_step(float from, float to, float t);
// Critically damped approach of target; velocity (units/s) is carried between calls by the caller.
// smooth_time (s) is about the time to reach the target; a delta_time <= 0 changes nothing.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float max_speed, float delta_time);

// Wraps t into 0..length (length <= 0 gives 0).
float repeat(float t, float length);
// Triangle wave of t between 0 and length (length <= 0 gives 0).
float ping_pong(float t, float length);

// +1 for zero and positive values (also -0), -1 for negative ones.
float sign(float f);
// Equal within a relative tolerance of 1e-6 (absolute 8 * epsilon near zero).
bool approximately(float a, float b);

// Rounds to the nearest whole number, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -0.5 -> 0).
float round_half_even(float f);
// As round_half_even, saturated to the int range; NaN gives 0.
int round_half_even_to_int(float f);

} // namespace engine::mathf
