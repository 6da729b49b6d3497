/*
 * Bundles the fade colour and the two speeds as a plain value that ScreenFade takes by copy.
 * Equality and hash are built from the same settings, so a field added here must go into both.
 */
#pragma once
// Settings of a fade: the colour a fade in eases to, and the easing speeds (per second) in and out.
#include <cstddef>

#include "engine/math/colour.h"
#include "framework/core/utility/hash_combine.h"

namespace TarvikFPSRuntime {

class ScreenFadeProperties {
public:
    // Only declared here, because the class is still incomplete at this point; a static member of
    // the class's own type can be defined only after the closing brace.
    static const ScreenFadeProperties DefaultProperties; // opaque black, 3, 3

    ScreenFadeProperties() = default;
    ScreenFadeProperties(engine::colour inFadeColor_, float inFadeSpeed_, float outFadeSpeed_)
        : inFadeColor(inFadeColor_), inFadeSpeed(inFadeSpeed_), outFadeSpeed(outFadeSpeed_) {}

    engine::colour GetInFadeColor() const { return inFadeColor; }
    void SetInFadeColor(engine::colour value) { inFadeColor = value; }
    float GetInFadeSpeed() const { return inFadeSpeed; }
    void SetInFadeSpeed(float value) { inFadeSpeed = value; }
    float GetOutFadeSpeed() const { return outFadeSpeed; }
    void SetOutFadeSpeed(float value) { outFadeSpeed = value; }

    // The speeds are compared exactly, without a tolerance: 3 and 3.001 make two different
    // settings.
    bool Equals(const ScreenFadeProperties& other) const {
        return inFadeColor == other.inFadeColor && inFadeSpeed == other.inFadeSpeed &&
               outFadeSpeed == other.outFadeSpeed;
    }
    friend bool operator==(const ScreenFadeProperties& a, const ScreenFadeProperties& b) { return a.Equals(b); }
    std::size_t GetHashCode() const {
        return CombineHashes(inFadeColor.r, inFadeColor.g, inFadeColor.b, inFadeColor.a, inFadeSpeed, outFadeSpeed);
    }

    // These initial values repeat those of DefaultProperties, so a default-constructed object
    // matches it. Change both together.
    engine::colour inFadeColor = engine::colour::black();
    float inFadeSpeed = 3;
    float outFadeSpeed = 3;
};

// The inline keyword lets many source files include this header and still share one definition.
inline const ScreenFadeProperties ScreenFadeProperties::DefaultProperties{engine::colour::black(), 3, 3};

} // namespace TarvikFPSRuntime
