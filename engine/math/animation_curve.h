#pragma once
// A float curve over time: cubic Hermite segments between keys kept sorted by time.
// Outside the key range the wrap modes apply: clamp (the default for a new curve) holds the end values, loop
// repeats the key range, ping_pong repeats it back and forth. An empty curve reads 0; one key reads its value.
// Curves are plain values; holders that need identity share one by handle or pointer.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/math/keyframe.h"

namespace engine {

enum class curve_wrap { clamp, loop, ping_pong };

class animation_curve {
public:
    animation_curve() = default;
    // Keys may come in any order; they are sorted by time (a later key at an already used time is dropped).
    animation_curve(std::initializer_list<keyframe> keys);

    // A straight line through (t0, v0) and (t1, v1); equal times give a constant v1.
    static animation_curve linear(float t0, float v0, float t1, float v1);
    // Smooth S-shape from (t0, v0) to (t1, v1): both keys have flat tangents.
    static animation_curve ease_in_out(float t0, float v0, float t1, float v1);
    static animation_curve constant(float t0, float t1, float value);

    float evaluate(float time) const;

    // Inserts in time order and returns the key's index; a key at an already used time is refused with -1.
    int add_key(keyframe key);
    int add_key(float time, float value) { return add_key(keyframe{time, value, 0, 0}); }
    void remove_key(std::size_t index);
    // Number of keys.
    std::size_t length() const { return keys_.size(); }
    const std::vector<keyframe>& keys() const { return keys_; }
    const keyframe& operator[](std::size_t index) const { return keys_[index]; }

    curve_wrap pre_wrap() const { return pre_wrap_; }
    curve_wrap post_wrap() const { return post_wrap_; }
    void set_pre_wrap(curve_wrap mode) { pre_wrap_ = mode; }
    void set_post_wrap(curve_wrap mode) { post_wrap_ = mode; }
    // Both ends at once.
    void set_wrap(curve_wrap mode) { pre_wrap_ = post_wrap_ = mode; }

private:
    std::vector<keyframe> keys_;
    curve_wrap pre_wrap_ = curve_wrap::clamp;
    curve_wrap post_wrap_ = curve_wrap::clamp;
};

} // namespace engine
