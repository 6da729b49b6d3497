#pragma once
// How a condition compares a measured value with its own. Equal and NotEqual are exact.
#include <cstdint>

namespace TarvikFPSRuntime::AI {

enum class Comparison : std::int32_t { Equal = 0, NotEqual = 1, Greater = 2, Less = 3 };

template <class T>
bool Compare(Comparison comparison, T measured, T value) {
    switch (comparison) {
    case Comparison::Equal:
        return measured == value;
    case Comparison::NotEqual:
        return measured != value;
    case Comparison::Greater:
        return measured > value;
    case Comparison::Less:
        return measured < value;
    }
    return false;
}

} // namespace TarvikFPSRuntime::AI
