#pragma once
// A range of floats in use (min..max) with hard limits that SetMin and SetMax keep the ends within. The limits do
// not bound each other: SetMin may put min above max. Equality and the hash look at min and max only.
#include <cstddef>
#include <string>

namespace TarvikFPSRuntime {

class RangedFloat {
public:
    RangedFloat() = default;
    // Limits one below min and one above max.
    RangedFloat(float min_, float max_) : min(min_), max(max_), minLimit(min_ - 1.0f), maxLimit(max_ + 1.0f) {}
    RangedFloat(float min_, float max_, float minLimit_, float maxLimit_)
        : min(min_), max(max_), minLimit(minLimit_), maxLimit(maxLimit_) {}

    float GetMin() const { return min; }
    float GetMax() const { return max; }
    float GetMinLimit() const { return minLimit; }
    float GetMaxLimit() const { return maxLimit; }
    void SetMin(float value) { min = value > minLimit ? value : minLimit; }
    void SetMax(float value) { max = value < maxLimit ? value : maxLimit; }
    void SetMinLimit(float value) { minLimit = value; }
    void SetMaxLimit(float value) { maxLimit = value; }

    bool Equals(const RangedFloat& other) const { return min == other.min && max == other.max; }
    friend bool operator==(const RangedFloat& a, const RangedFloat& b) { return a.Equals(b); }
    std::size_t GetHashCode() const;
    // "Min: {0}, Max: {1}, Min Limit: {2}, Max Limit: {3}"
    std::string ToString() const;

    float min = 0;
    float max = 0;
    float minLimit = 0;
    float maxLimit = 0;
};

} // namespace TarvikFPSRuntime
