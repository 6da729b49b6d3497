#pragma once
// The firing side of every player weapon: fire modes and their cadence, the steps of one shot, the recoil taken
// from the movement state, the shot's presentation (animation, muzzle effects, sound) and the start and stop of
// shooting. What a shot does in the world is FireProcessing, supplied by the ray and projectile weapons.
//
// Firing reads the on-screen button "Shoot" (held) on every platform; the base frame step changes the fire mode on
// "Change Fire Mode" through AInput. One shot: the start event when shooting starts, the recoil, FireProcessing,
// one round taken from the magazine, the fire point back to its recorded angles, the fire event. An empty magazine
// dry-fires instead, and reloads when its reload component auto-reloads. While a reload runs nothing fires.
//
// The routine runs while the component is on, in the current mode; a mode change restarts it (Mute starts none and
// leaves a running one going). Receivers the template should give (reload component, animation component, audio
// source, animator, the controller on the root, the camera shake among the parents, the main camera) are each
// looked for at creation; a missing one is named in a log line and its step is skipped.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vec3.h"
#include "framework/characters/controller/controller_state.h"
#include "framework/characters/owned_coroutine.h"
#include "framework/core/values/animator_state.h"
#include "framework/weapons/shooting/fire_sounds.h"

namespace engine {
class animator;
class audio_source;
class particle_system;
} // namespace engine

namespace TarvikFPSRuntime {

class CameraShake;
class FPController;
class RangedFloat;
class RecoilMapping;
class WeaponReloadSystem;
class WeaponAnimationSystem;

class WeaponShootingSystem : public engine::component_of<WeaponShootingSystem> {
public:
    enum class FireMode : int { Mute = 0, Single = 1, Queue = 2, Free = 3 };
    using AOnFireModeChangedEvent = engine::event_list<FireMode>;
    using Callback = engine::callback_list<>::function;
    using Token = engine::callback_list<>::token;
    using FireModeCallback = engine::callback_list<FireMode>::function;
    using Effects = std::vector<engine::handle<engine::particle_system>>;

    static constexpr std::string_view ShootButton = "Shoot";

    static const char* FireModeName(FireMode mode);

    void on_create() override;
    void on_activate() override;
    void on_frame() override;
    void on_deactivate() override;
    virtual void FireProcessing() = 0;
    virtual engine::routine SingleFireModeProcessing();
    virtual engine::routine QueueFireModeProcessing();
    virtual engine::routine FreeFireModeProcessing();
    virtual void SetFireModeCoroutine(FireMode mode);
    virtual void ApplyRecoilPattern();

    void ChangeFireMode(FireMode mode);
    FireMode AutoChangeFireMode();
    void ResetRecoilChanges();
    void ResetFirePointToOriginalAngle();
    // Adds to the fire point's local Euler angles a random pitch in the vertical range and yaw in the horizontal.
    void ApplyFirePointAccuracy(const RangedFloat& vertical, const RangedFloat& horizontal);
    void PlayFireSound();
    void PlayDryFireSound();
    void PlayFireEffects();
    void PlayFireAnimation();
    void PlayDryFireAnimation();
    engine::transform& CreateFirePoint();

    bool IsShooting() const { return isShooting; }
    void IsShooting(bool value) { isShooting = value; }
    FireMode GetCurrentFireMode() const { return fireMode; }

    float GetFreeFireRate() const { return freeFireRate; }
    void SetFreeFireRate(float value) { freeFireRate = value; }
    float GetSingleFireRate() const { return singleFireRate; }
    void SetSingleFireRate(float value) { singleFireRate = value; }
    float GetQueueFireRate() const { return queueFireRate; }
    void SetQueueFireRate(float value) { queueFireRate = value; }
    int GetQueueCount() const { return queueCount; }
    void SetQueueCount(int value) { queueCount = value; }
    engine::transform* GetFirePoint() const { return firePoint.get(); }
    const std::shared_ptr<const RecoilMapping>& GetRecoilMapping() const { return recoilMapping; }
    void SetRecoilMapping(std::shared_ptr<const RecoilMapping> value) { recoilMapping = std::move(value); }
    void SetFirePoint(engine::transform* value) { firePoint = value; }
    FireSounds GetFireSounds() const { return fireSounds; }
    void SetFireSounds(FireSounds value) { fireSounds = std::move(value); }
    const Effects& GetFireEffects() const { return fireEffects; }
    void SetFireEffects(Effects value) { fireEffects = std::move(value); }
    const AnimatorState& GetFireState() const { return fireState; }
    void SetFireState(AnimatorState value) { fireState = std::move(value); }
    const AnimatorState& GetDryFireState() const { return dryFireState; }
    void SetDryFireState(AnimatorState value) { dryFireState = std::move(value); }
    const AnimatorState& GetZoomFireState() const { return zoomFireState; }
    void SetZoomFireState(AnimatorState value) { zoomFireState = std::move(value); }
    const AnimatorState& GetZoomDryFireState() const { return zoomDryFireState; }
    void SetZoomDryFireState(AnimatorState value) { zoomDryFireState = std::move(value); }
    WeaponReloadSystem* GetWeaponReloading() const;
    void SetWeaponReloading(WeaponReloadSystem* value);
    engine::audio_source* GetAudioSource() const;
    void SetAudioSource(engine::audio_source* value);
    AOnFireModeChangedEvent& GetOnFireModeChangedEvent() { return onFireModeChangedEvent; }
    void SetOnFireModeChangedEvent(AOnFireModeChangedEvent value) { onFireModeChangedEvent = std::move(value); }
    engine::event_list<>& GetOnFireEvent() { return onFireEvent; }
    void SetOnFireEvent(engine::event_list<> value) { onFireEvent = std::move(value); }
    engine::event_list<>& GetOnDryFireEvent() { return onDryFireEvent; }
    void SetOnDryFireEvent(engine::event_list<> value) { onDryFireEvent = std::move(value); }
    engine::event_list<>& GetOnStartShootingEvent() { return onStartShootingEvent; }
    void SetOnStartShootingEvent(engine::event_list<> value) { onStartShootingEvent = std::move(value); }
    engine::event_list<>& GetOnStopShootingEvent() { return onStopShootingEvent; }
    void SetOnStopShootingEvent(engine::event_list<> value) { onStopShootingEvent = std::move(value); }

    engine::callback_list<FireMode>::token AddOnFireModeChangedCallback(FireModeCallback callback) {
        return OnFireModeChangedCallback.add(std::move(callback));
    }
    void RemoveOnFireModeChangedCallback(engine::callback_list<FireMode>::token token) {
        OnFireModeChangedCallback.remove(token);
    }
    Token AddOnFireCallback(Callback callback) { return OnFireCallback.add(std::move(callback)); }
    void RemoveOnFireCallback(Token token) { OnFireCallback.remove(token); }
    Token AddOnDryFireCallback(Callback callback) { return OnDryFireCallback.add(std::move(callback)); }
    void RemoveOnDryFireCallback(Token token) { OnDryFireCallback.remove(token); }
    Token AddOnStartShootingCallback(Callback callback) { return OnStartShootingCallback.add(std::move(callback)); }
    void RemoveOnStartShootingCallback(Token token) { OnStartShootingCallback.remove(token); }
    Token AddOnStopShootingCallback(Callback callback) { return OnStopShootingCallback.add(std::move(callback)); }
    void RemoveOnStopShootingCallback(Token token) { OnStopShootingCallback.remove(token); }

    FireMode fireMode = FireMode::Mute;
    float singleFireRate = 0.09f; // seconds after each shot
    float freeFireRate = 0.09f;   // seconds after each shot
    float queueFireRate = 0.05f;  // seconds between the shots of a burst
    int queueCount = 3;           // shots per burst
    engine::handle<engine::transform> firePoint;
    std::shared_ptr<const RecoilMapping> recoilMapping; // movement state -> recoil pattern
    FireSounds fireSounds;
    Effects fireEffects;
    AnimatorState fireState = "Fire";
    AnimatorState dryFireState = "Dry Fire";
    AnimatorState zoomFireState = "Zoom Fire";
    AnimatorState zoomDryFireState = "Zoom Dry Fire";
    AOnFireModeChangedEvent onFireModeChangedEvent; // bound methods take the mode as its number
    engine::event_list<> onFireEvent;
    engine::event_list<> onDryFireEvent;
    engine::event_list<> onStartShootingEvent;
    engine::event_list<> onStopShootingEvent;

protected:
    // The camera's zoom, false without a controller.
    bool CameraZooming() const;
    // Shoot held this frame.
    static bool ShootHeld();
    // Not reloading: true without a reload component.
    bool NotReloading() const;
    // The magazine is empty: false without a reload component.
    bool MagazineEmpty() const;
    void Shot();
    void DryShot();
    void StopCheck();
    static void Warn(const engine::component& weapon, std::string_view missing);
    // "magazine/reserve" for the report.
    std::string Counts() const;

    engine::handle<engine::animator> animator;
    engine::handle<WeaponReloadSystem> weaponReloadSystem;
    engine::handle<WeaponAnimationSystem> weaponAnimationSystem;
    engine::handle<engine::audio_source> audioSource;
    engine::handle<FPController> controller; // on the weapon's root; its camera control is the camera look
    engine::handle<CameraShake> shakeCamera;
    OwnedCoroutine<> fireModeCoroutine;
    engine::vec3 originalFirePointRotation; // local Euler degrees of the fire point as designed
    // The movement state whose pattern the last ApplyRecoilPattern took; none when it took none.
    std::optional<ControllerState> appliedRecoilState;
    bool isShooting = false;
    bool isShootingStarted = false;
    engine::callback_list<FireMode> OnFireModeChangedCallback;
    engine::callback_list<> OnFireCallback;
    engine::callback_list<> OnDryFireCallback;
    engine::callback_list<> OnStartShootingCallback;
    engine::callback_list<> OnStopShootingCallback;
};

} // namespace TarvikFPSRuntime
