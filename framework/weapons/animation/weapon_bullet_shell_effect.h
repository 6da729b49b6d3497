#pragma once
// Throws a pooled spent shell from throwPoint on each shot (callEvent Fire: subscribed to the weapon's fire
// event at creation) or when an animation event calls ThrowShell (Custom).
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "framework/weapons/animation/bullet_shell.h"

namespace TarvikFPSRuntime {

class WeaponBulletShellEffect : public engine::component_of<WeaponBulletShellEffect> {
public:
    enum class CallEvent : int { Fire = 0, Custom = 1 };

    void on_create() override;
    virtual void ThrowShell();

    CallEvent GetCallEvent() const { return callEvent; }
    void SetCallEvent(CallEvent value) { callEvent = value; }
    BulletShell* GetBulletShell() const { return bulletShell.get(); }
    void SetBulletShell(BulletShell* value) { bulletShell = value; }
    engine::transform* GetThrowPoint() const { return throwPoint.get(); }
    void SetThrowPoint(engine::transform* value) { throwPoint = value; }
    float GetThrowForce() const { return throwForce; }
    void SetThrowForce(float value) { throwForce = value; }

    const engine::call_table* calls() const override;

    CallEvent callEvent = CallEvent::Fire;
    engine::handle<BulletShell> bulletShell; // the template
    engine::handle<engine::transform> throwPoint;
    float throwForce = 1.5f;
};

} // namespace TarvikFPSRuntime
