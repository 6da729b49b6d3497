/*
 * Builds, edits and samples keyframe curves. The constructor and the factories all insert through
 * add_key, which keeps key times sorted and unique; evaluate depends on both for its binary search
 * and for dividing by the time between neighbours. Sampling first brings the time into the key
 * range with the wrap mode of the side it left, then blends the two surrounding keys.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

namespace {

// Works relative to start, since the key range need not begin at 0, and shifts the result back.
float wrap_time(float t, float start, float span, curve_wrap mode) {
    switch (mode) {
    case curve_wrap::loop:
        return start + mathf::repeat(t - start, span);
    case curve_wrap::ping_pong:
        return start + mathf::ping_pong(t - start, span);
    case curve_wrap::clamp:
        break;
    }
    return mathf::clamp(t, start, start + span);
}

float hermite(const keyframe& k0, const keyframe& k1, float t) {
    const float dt = k1.time - k0.time;
    // A step has to be caught here: at s = 0 the product of a zero weight and an infinite tangent
    // would be NaN.
    if (!std::isfinite(k0.out_tangent) || !std::isfinite(k1.in_tangent)) return k0.value;
    const float s = (t - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per time unit, so dt rescales them to the 0..1 range of s. Halfway
    // between (0, 0) and (2, 10) with flat tangents this gives 5; an out tangent of 4 adds 0.125 *
    // 2 * 4 = 1.
    return h00 * k0.value + h10 * dt * k0.out_tangent + h01 * k1.value + h11 * dt * k1.in_tangent;
}

} // namespace

animation_curve::animation_curve(std::initializer_list<keyframe> keys) {
    for (const keyframe& k : keys) add_key(k);
}

animation_curve animation_curve::linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return animation_curve{keyframe{t0, v1, 0, 0}};
    const float slope = (v1 - v0) / (t1 - t0);
    // Giving both inner tangents the chord's slope reduces the cubic to a straight line.
    return animation_curve{keyframe{t0, v0, 0, slope}, keyframe{t1, v1, slope, 0}};
}

animation_curve animation_curve::ease_in_out(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return animation_curve{keyframe{t0, v1, 0, 0}};
    return animation_curve{keyframe{t0, v0, 0, 0}, keyframe{t1, v1, 0, 0}};
}

animation_curve animation_curve::constant(float t0, float t1, float value) {
    if (t0 == t1) return animation_curve{keyframe{t0, value, 0, 0}};
    return animation_curve{keyframe{t0, value, 0, 0}, keyframe{t1, value, 0, 0}};
}

int animation_curve::add_key(keyframe key) {
    const auto at =
        std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const keyframe& k, float t) { return k.time < t; });
    // lower_bound finds the first key not earlier than the new one, so a duplicate can only be
    // here. With keys at 0, 1 and 3, time 2 gets index 2 and time 1 is refused.
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

void animation_curve::remove_key(std::size_t index) {
    assert(index < keys_.size());
    if (index < keys_.size()) keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
}

float animation_curve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    const float span = end - start;
    if (time < start)
        time = wrap_time(time, start, span, pre_wrap_);
    else if (time > end)
        time = wrap_time(time, start, span, post_wrap_);
    // NaN (or an infinite time wrapped by loop or ping-pong) has no place on the curve.
    if (std::isnan(time)) return keys_.front().value;
    // Handling both ends here leaves start < time < end, so the search below always has a key on
    // each side.
    if (time <= start) return keys_.front().value;
    if (time >= end) return keys_.back().value;
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const keyframe& k) { return t < k.time; });
    return hermite(*(next - 1), *next, time);
}

} // namespace engine
