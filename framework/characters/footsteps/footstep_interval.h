#pragma once
// One speed band of a character's steps: while the squared speed lies within minVelocity..maxVelocity (both ends
// included) a step sounds every `rate` seconds of game time. Bands are searched in order and the first match wins.
#include <vector>

namespace TarvikFPSRuntime {

class FootstepInterval {
public:
    FootstepInterval() = default;
    FootstepInterval(float rate_, float minVelocity_, float maxVelocity_)
        : rate(rate_), minVelocity(minVelocity_), maxVelocity(maxVelocity_) {}

    // The stock table. Its rows all start at 1.5, so only row 0 (1.5 s for 1.5..3.5) is ever chosen.
    static const std::vector<FootstepInterval>& Default();

    float GetRate() const { return rate; }
    void SetRate(float value) { rate = value; }
    float GetMinVelocity() const { return minVelocity; }
    void SetMinVelocity(float value) { minVelocity = value; }
    float GetMaxVelocity() const { return maxVelocity; }
    void SetMaxVelocity(float value) { maxVelocity = value; }

    float rate = 0;        // seconds between two steps
    float minVelocity = 0; // squared speed, (m/s)^2
    float maxVelocity = 0;
};

} // namespace TarvikFPSRuntime
