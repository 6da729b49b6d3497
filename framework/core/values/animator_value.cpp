/*
 * Pairs an animation parameter's name with its hash: the constructors end in the one taking a
 * string, and SetName renews both together.
 */
#include "framework/core/values/animator_value.h"

#include <utility>

#include "engine/anim/name_hash.h"
#include "framework/core/utility/hash_combine.h"

namespace TarvikFPSRuntime {

const AnimatorValue AnimatorValue::none{};

AnimatorValue::AnimatorValue() : AnimatorValue(std::string()) {}

// Hashes the stored member, not the moved-from argument, so name must stay declared before
// nameHash.
AnimatorValue::AnimatorValue(std::string value) : name(std::move(value)), nameHash(engine::string_to_hash(name)) {}

AnimatorValue::AnimatorValue(const char* value) : AnimatorValue(std::string(value != nullptr ? value : "")) {}

void AnimatorValue::SetName(std::string value) {
    name = std::move(value);
    SetNameHash(engine::string_to_hash(name));
}

bool AnimatorValue::Equals(std::string_view other) const { return nameHash == engine::string_to_hash(other); }

std::size_t AnimatorValue::GetHashCode() const { return CombineHashes(name, nameHash); }

} // namespace TarvikFPSRuntime
