/*
 * Defines the empty element and the comparison and hash of elements, which read the same fields; a
 * field added to the hash must be compared too, or equal elements could hash differently.
 */
#include "framework/ui/crosshair_element.h"

#include "framework/core/utility/hash_combine.h"

namespace TarvikFPSRuntime::UI {

const CrosshairElement CrosshairElement::none{};

bool CrosshairElement::Equals(const CrosshairElement& other) const {
    // Floats are compared exactly, without tolerance.
    return texture == other.texture && width == other.width && height == other.height &&
           xPositionOffset == other.xPositionOffset && yPositionOffset == other.yPositionOffset &&
           color == other.color && outlineAmount == other.outlineAmount && outlineColor == other.outlineColor &&
           visible == other.visible;
}

std::size_t CrosshairElement::GetHashCode() const {
    // The texture enters by its address, so hashes are not stable between runs and must not be
    // saved.
    return CombineHashes(texture.get(), width, height, xPositionOffset, yPositionOffset, color.r, color.g, color.b,
                         color.a, outlineAmount, outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a,
                         visible);
}

} // namespace TarvikFPSRuntime::UI
