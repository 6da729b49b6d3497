/*
 * Hashes and prints a range: the hash leaves out the limits to agree with Equals, while the text
 * shows all four values.
 */
#include "framework/core/values/ranged_float.h"

#include "framework/core/utility/hash_combine.h"
#include "framework/core/utility/text_format.h"

namespace TarvikFPSRuntime {

std::size_t RangedFloat::GetHashCode() const { return CombineHashes(min, max); }

std::string RangedFloat::ToString() const {
    return "Min: " + FormatFloat(min) + ", Max: " + FormatFloat(max) + ", Min Limit: " + FormatFloat(minLimit) +
           ", Max Limit: " + FormatFloat(maxLimit);
}

} // namespace TarvikFPSRuntime
