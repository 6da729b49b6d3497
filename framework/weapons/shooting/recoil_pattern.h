/*
 * Holds the recoil numbers that a weapon reads once per shot.
 * WeaponShootingSystem::ApplyRecoilPattern picks a pattern by movement state, takes the two bullet
 * spreads for the fire point, and passes the whole pattern to the camera control, the shake to the
 * camera shake and the kickback to the weapon animation. The setters store what they are given
 * without checking it against the other values.
 */
#pragma once
// The recoil of one shot in one movement state: the fire point's spread, the camera's recoil impulses with their
// clamps and speeds, the weapon's kickback and the camera shake. The mapping asset that holds a pattern owns it;
// weapons only read it. The shake is held by reference, as the shake service plays it.
#include <memory>

#include "engine/math/vec2.h"
#include "framework/characters/camera/camera_shake.h"
#include "framework/core/values/ranged_float.h"
#include "framework/weapons/animation/kickback_property.h"

namespace TarvikFPSRuntime {

class RecoilPattern {
public:
    using ShakePointer = std::shared_ptr<CameraShake::Shake>;

    RecoilPattern();

    const RangedFloat& GetVerticalBulletSpread() const { return verticalBulletSpread; }
    void SetVerticalBulletSpread(RangedFloat value) { verticalBulletSpread = value; }
    const RangedFloat& GetHorizontalBulletSpread() const { return horizontalBulletSpread; }
    void SetHorizontalBulletSpread(RangedFloat value) { horizontalBulletSpread = value; }
    const RangedFloat& GetVerticalRecoilImpulse() const { return verticalRecoilImpulse; }
    void SetVerticalRecoilImpulse(RangedFloat value) { verticalRecoilImpulse = value; }
    const RangedFloat& GetHorizontalRecoilImpulse() const { return horizontalRecoilImpulse; }
    void SetHorizontalRecoilImpulse(RangedFloat value) { horizontalRecoilImpulse = value; }
    const RangedFloat& GetClampVerticalRecoil() const { return clampVerticalRecoil; }
    void SetClampVerticalRecoil(RangedFloat value) { clampVerticalRecoil = value; }
    const RangedFloat& GetClampHorizontalRecoil() const { return clampHorizontalRecoil; }
    void SetClampHorizontalRecoil(RangedFloat value) { clampHorizontalRecoil = value; }
    engine::vec2 GetImpulseInputCompensate() const { return impulseInputCompensate; }
    void SetImpulseInputCompensate(engine::vec2 value) { impulseInputCompensate = value; }
    engine::vec2 GetApplyImpulseSpeed() const { return speedApplyImpulse; }
    void SetApplyImpulseSpeed(engine::vec2 value) { speedApplyImpulse = value; }
    engine::vec2 GetReturnImpulseSpeed() const { return speedReturnImpulse; }
    void SetReturnImpulseSpeed(engine::vec2 value) { speedReturnImpulse = value; }
    const KickbackProperty& GetWeaponKickbackProperty() const { return weaponKickbackProperty; }
    void SetWeaponKickbackProperty(KickbackProperty value) { weaponKickbackProperty = value; }
    const ShakePointer& GetShake() const { return shake; }
    // Null is accepted: ApplyRecoilPattern tests the pointer and then leaves out the shake while
    // the rest of the recoil still runs.
    void SetShake(ShakePointer value) { shake = std::move(value); }
    bool AutoReturn() const { return autoReturn; }
    void AutoReturn(bool value) { autoReturn = value; }
    bool RandomVerticalCameraRecoil() const { return randomVerticalCameraRecoil; }
    void RandomVerticalCameraRecoil(bool value) { randomVerticalCameraRecoil = value; }
    bool RandomHorizontalCameraRecoil() const { return randomHorizontalCameraRecoil; }
    void RandomHorizontalCameraRecoil(bool value) { randomHorizontalCameraRecoil = value; }

    // The firing code reads both spreads as fields, not through the getters, so logic added to a
    // getter would not reach a shot.
    RangedFloat verticalBulletSpread{-1, 1, -10, 10};   // degrees of fire-point pitch
    RangedFloat horizontalBulletSpread{-1, 1, -10, 10}; // degrees of fire-point yaw
    // From here to the random flags the firing code uses nothing itself; the values reach the
    // camera control inside the pattern given to AddRecoil.
    RangedFloat verticalRecoilImpulse{-1.5f, 1.5f, -10, 10};
    RangedFloat horizontalRecoilImpulse{0, 0, -10, 10};
    RangedFloat clampVerticalRecoil{-5, 5, -180, 180};
    RangedFloat clampHorizontalRecoil{-2, 2, -180, 180};
    engine::vec2 impulseInputCompensate{1, 1};
    engine::vec2 speedApplyImpulse{1, 1};
    engine::vec2 speedReturnImpulse{1, 1};
    // The stop-shooting callback calls ReturnRecoil without looking at this flag.
    bool autoReturn = true;
    bool randomVerticalCameraRecoil = false;
    bool randomHorizontalCameraRecoil = false;
    // Used only after the controller and the state's entry are found, since ApplyRecoilPattern
    // returns before the kickback otherwise.
    KickbackProperty weaponKickbackProperty;
    // Copying a pattern copies this pointer, so both patterns then share one shake and a change
    // made through either shows in both.
    ShakePointer shake;
};

} // namespace TarvikFPSRuntime
