/*
 * Gives every new pattern its own shake, made of two settings that act on both shake targets and
 * differ in their numbers but hold the same const blend curve.
 */
#include "framework/weapons/shooting/recoil_pattern.h"

#include "engine/math/animation_curve.h"

namespace TarvikFPSRuntime {

RecoilPattern::RecoilPattern() {
    const auto blend =
        std::make_shared<const engine::animation_curve>(engine::animation_curve::ease_in_out(0, 0, 1, 1));
    shake = std::make_shared<CameraShake::Shake>(CameraShake::Shake::Target::Both,
                                                 CameraShake::ShakeProperty(0.25f, 7.5f, 0.15f, blend),
                                                 CameraShake::ShakeProperty(2.0f, 17.5f, 0.15f, blend));
}

} // namespace TarvikFPSRuntime
