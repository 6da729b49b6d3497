#pragma once
// Regeneration after damage: wait `delay` seconds, then add `value` health every `rate` seconds up to the maximum.
// Equality is exact over all fields.
#include <cstddef>

#include "framework/core/utility/hash_combine.h"

namespace TarvikFPSRuntime {

class RegenerationProperties {
public:
    static const RegenerationProperties none; // rate 0, value 0, delay 0

    RegenerationProperties() = default;
    RegenerationProperties(float rate_, int value_, float delay_) : rate(rate_), value(value_), delay(delay_) {}

    float GetRate() const { return rate; }
    void SetRate(float v) { rate = v; }
    int GetValue() const { return value; }
    void SetValue(int v) { value = v; }
    float GetDelay() const { return delay; }
    void SetDelay(float v) { delay = v; }

    friend bool operator==(const RegenerationProperties&, const RegenerationProperties&) = default;
    std::size_t GetHashCode() const { return CombineHashes(rate, value, delay); }

    float rate = 0; // seconds between steps
    int value = 0;  // health per step
    float delay = 0;
};

inline const RegenerationProperties RegenerationProperties::none{};

} // namespace TarvikFPSRuntime
