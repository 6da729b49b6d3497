#pragma once
// The player's ragdoll. A fall at vertical speed relativeVelocityLimit (m/s) or a collision at that relative speed
// throws the player into it; while the body lies, the free camera orbits it, the first-person meshes leave the
// first-person camera's layer and the full-body meshes join it, and the screen fades at each switch. It gets up once
// standDelay game seconds have passed since the fall, the hips rest, and the player is alive (a dead player stays
// down until the health wakes up again). At the get-up the player's root is moved up onto the lying body.
#include <vector>

// Complete types for the handles the bases keep inline.
#include "engine/anim/animator.h"
#include "engine/core/callback_list.h"
#include "engine/core/handle.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/characters/camera/free_camera.h"
#include "framework/characters/ragdoll/character_ragdoll.h"
#include "framework/core/fade/screen_fade_properties.h"

namespace engine {
class scene_object;
struct collision;
} // namespace engine

namespace TarvikFPSRuntime {

class CharacterHealth;
class IController;
class IControllerEnabled;
class ScreenFade;

class FPAdaptiveRagdoll : public engine::component_of<FPAdaptiveRagdoll, CharacterRagdoll> {
public:
    using Objects = std::vector<engine::handle<engine::scene_object>>;
    using CollisionCallback = engine::callback_list<const engine::collision&>;

    FPAdaptiveRagdoll() = default;
    // Designer data only; the found components and the timer are made again for the copy.
    FPAdaptiveRagdoll(const FPAdaptiveRagdoll& other);

    void on_create() override;
    void on_first_frame() override;
    void on_frame() override;
    void on_collision_enter(const engine::collision& contact) override;

    engine::vec3 GetControllerVelocity() override;
    engine::animator* GetBodyAnimator() override { return animator.get(); }
    engine::transform* GetBodyTransform() override { return fullBody.get(); }
    void SwitchComponentsEnabled(bool enabled) override;

    // Game seconds since the last fall reached standDelay (never true before a first fall).
    bool DelayElapsed() const;
    // Alive, or no health to ask.
    bool HealthCondition() const;
    // Puts the player's root on the body that got up.
    void UpdateTransform();

    float GetRelativeVelocityLimit() const { return relativeVelocityLimit; }
    void SetRelativeVelocityLimit(float v) { relativeVelocityLimit = v; }
    float GetStandDelay() const { return standDelay; }
    void SetStandDelay(float v) { standDelay = v; }
    engine::transform* GetFullBody() const { return fullBody.get(); }
    void SetFullBody(engine::transform* t) { fullBody = t; }
    const Objects& GetFirstPersonMeshes() const { return firstPersonMeshes; }
    void SetFirstPersonMeshes(Objects v) { firstPersonMeshes = std::move(v); }
    const Objects& GetFullBodyMeshes() const { return fullBodyMeshes; }
    void SetFullBodyMeshes(Objects v) { fullBodyMeshes = std::move(v); }
    FreeCamera& GetFreeCamera() { return freeCamera; }
    void SetFreeCamera(FreeCamera v) { freeCamera = std::move(v); }
    const ScreenFadeProperties& GetScreenFadeProperties() const { return screenFadeProperties; }
    void SetScreenFadeProperties(ScreenFadeProperties v) { screenFadeProperties = v; }
    double GetStoredDelayTime() const { return storedDelayTime; }

    CollisionCallback::token AddOnCollisionHitCallback(CollisionCallback::function f) {
        return OnCollisionHitCallback.add(std::move(f));
    }
    void RemoveOnCollisionHitCallback(CollisionCallback::token t) { OnCollisionHitCallback.remove(t); }

    // Designer data.
    float relativeVelocityLimit = 10; // m/s
    float standDelay = 1.5f;          // game seconds
    engine::handle<engine::transform> fullBody;
    Objects firstPersonMeshes;
    Objects fullBodyMeshes;
    FreeCamera freeCamera;
    ScreenFadeProperties screenFadeProperties{engine::colour::black(), 10, 3};

private:
    engine::handle<engine::animator> animator;
    engine::handle<IController> controller;
    engine::handle<IControllerEnabled> controllerEnabled;
    engine::handle<ScreenFade> screenFade;
    engine::handle<CharacterHealth> health;
    double storedDelayTime = 0; // game time of the last fall; 0 before the first
    CollisionCallback OnCollisionHitCallback;
};

} // namespace TarvikFPSRuntime
