#pragma once
// The animation system's 32-bit name hash: states and parameters are addressed by it. Deterministic for the whole
// run and across runs (FNV-1a over the bytes of the name); the empty name has a hash too. Code must not depend on
// particular values, only on equal names giving equal hashes.
#include <cstdint>
#include <string_view>

namespace engine {

std::int32_t string_to_hash(std::string_view name);

} // namespace engine
