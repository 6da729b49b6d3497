/*
 * Folds a name into 32 bits using unsigned arithmetic, where overflow simply wraps.
 */
#include "engine/anim/name_hash.h"

#include <bit>

namespace engine {

std::int32_t string_to_hash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        // Without the cast, bytes above 127 would sign-extend where char is signed and change the
        // hash.
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return std::bit_cast<std::int32_t>(h);
}

} // namespace engine
