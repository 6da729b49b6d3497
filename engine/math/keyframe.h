#pragma once
// One key of an animation curve: value at time, with the slopes (value per time unit) arriving and leaving.
// An infinite tangent makes the segment a step that holds the earlier key's value.
namespace engine {

struct keyframe {
    float time = 0;
    float value = 0;
    float in_tangent = 0;
    float out_tangent = 0;
};

} // namespace engine
