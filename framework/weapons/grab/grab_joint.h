#pragma once
// A grabbable physics object. While held, its own rigid body is steered toward the hold point (anchor, in the attach
// transform's local space) at once and then after every physics step: its velocity becomes the offset to the point
// times smooth, and its rotation eases toward the attach transform's rotation turned by customRotation (factor
// smooth x the step's time, clamped to 0..1); gravity is off and the rotation frozen as freezeRotaion says. It breaks
// loose (the default settings back, then OnBreakCallback) when it is breakDistance or more from the root of the
// attach transform's hierarchy, or, held or not, when a collision's relative speed is breakVelocity or more; so a
// loose object that is hit that hard also loses its velocity. Distances in metres, speeds in m/s.
#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/math/vec3.h"
#include "engine/physics/rigid_body.h"
#include "framework/characters/owned_coroutine.h"

namespace TarvikFPSRuntime {

class GrabJoint : public engine::component_of<GrabJoint> {
public:
    using Callback = engine::callback_list<>;

    void on_create() override;
    void on_collision_enter(const engine::collision& contact) override;

    // Held from now on, following `body` (the attach transform).
    virtual void ConnectBody(engine::transform* body);
    virtual void DisconnectBody();
    virtual void ApplyGrabSettings();
    virtual void ApplyDefaultSettings();

    bool IsHeld() const { return grabCoroutine.IsProcessing(); }

    Callback::token AddOnBreakCallback(Callback::function f) { return OnBreakCallback.add(std::move(f)); }
    void RemoveOnBreakCallback(Callback::token t) { OnBreakCallback.remove(t); }

    engine::vec3 GetAnchor() const { return anchor; }
    void SetAnchor(engine::vec3 value) { anchor = value; }
    float GetSmooth() const { return smooth; }
    void SetSmooth(float value) { smooth = value; }
    float GetBreakVelocity() const { return breakVelocity; }
    void SetBreakVelocity(float value) { breakVelocity = value; }
    float GetBreakDistance() const { return breakDistance; }
    void SetBreakDistance(float value) { breakDistance = value; }
    bool FreezeRotaion() const { return freezeRotaion; }
    void FreezeRotaion(bool value) { freezeRotaion = value; }
    engine::vec3 GetCustomRotation() const { return customRotation; }
    void SetCustomRotation(engine::vec3 value) { customRotation = value; }
    engine::rigid_body* GetObjectRigidbody() const { return objectRigidbody.get(); }
    void SetObjectRigidbody(engine::rigid_body* value) { objectRigidbody = value; }

    // Designer data.
    engine::vec3 anchor{-0.35f, -0.5f, 2};
    float smooth = 5;
    float breakVelocity = 15;   // m/s of relative speed
    float breakDistance = 2.5f; // metres from the holder's root
    bool freezeRotaion = true;
    engine::vec3 customRotation; // Euler angles, degrees

protected:
    // The holding routine.
    virtual engine::routine SavingConnection(engine::handle<engine::transform> body);

private:
    // The default settings back, then the break event.
    void Break();

    engine::handle<engine::rigid_body> objectRigidbody;
    OwnedCoroutine<engine::handle<engine::transform>> grabCoroutine;
    Callback OnBreakCallback;
};

} // namespace TarvikFPSRuntime
