/*
 * Keeps an animation state's name and its hash in step: the constructors all end in the
 * three-argument one, which hashes the name, and SetName hashes again.
 */
#include "framework/core/values/animator_state.h"

#include <utility>

#include "engine/anim/name_hash.h"
#include "framework/core/utility/hash_combine.h"

namespace TarvikFPSRuntime {

const AnimatorState AnimatorState::none{};

AnimatorState::AnimatorState() : AnimatorState(std::string(), 0, 0.0f) {}

// The hash reads the member because value has been moved from; this relies on name being declared
// before nameHash.
AnimatorState::AnimatorState(std::string value, int layer_, float fixedTime_)
    : name(std::move(value)), layer(layer_), fixedTime(fixedTime_), nameHash(engine::string_to_hash(name)) {}

AnimatorState::AnimatorState(std::string value) : AnimatorState(std::move(value), 0, 0.1f) {}

AnimatorState::AnimatorState(const char* value) : AnimatorState(std::string(value != nullptr ? value : "")) {}

void AnimatorState::SetName(std::string value) {
    name = std::move(value);
    SetNameHash(engine::string_to_hash(name));
}

bool AnimatorState::Equals(std::string_view other) const { return nameHash == engine::string_to_hash(other); }

std::size_t AnimatorState::GetHashCode() const { return CombineHashes(name, nameHash); }

} // namespace TarvikFPSRuntime
