/*
 * Polls the held shoot button from a coroutine that runs the current fire mode's loop, and turns
 * it into live or dry shots. on_create looks up the helper components and registers the weapon's
 * own reactions on the same callback lists that outside listeners use, so animation, effects,
 * sound and the isShooting flag all follow from raising a list. The loops choose between Shot and
 * DryShot by the magazine and then call StopCheck, which reads and clears isShooting to find the
 * end of a stretch of fire.
 */
#include "framework/weapons/shooting/weapon_shooting_system.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/app/log.h"
#include "engine/app/random.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "framework/characters/camera/camera_shake.h"
#include "framework/characters/controller/controller_state_text.h"
#include "framework/characters/controller/fp_controller.h"
#include "framework/core/input/a_input.h"
#include "framework/core/input/inc.h"
#include "framework/core/mapping/recoil_mapping.h"
#include "framework/core/utility/tarvik_extension.h"
#include "framework/weapons/ammo/weapon_reload_system.h"
#include "framework/weapons/animation/weapon_animation_system.h"
#include "framework/weapons/weapon_report.h"
#include "services/touch_controls.h"

namespace TarvikFPSRuntime {

const char* WeaponShootingSystem::FireModeName(FireMode mode) {
    switch (mode) {
    case FireMode::Mute:
        return "Mute";
    case FireMode::Single:
        return "Single";
    case FireMode::Queue:
        return "Queue";
    case FireMode::Free:
        return "Free";
    }
    // Reached only by a value outside the enum, such as one cast from a number; it reads as Mute.
    return "Mute";
}

void WeaponShootingSystem::Warn(const engine::component& weapon, std::string_view missing) {
    engine::log::warning("weapon: '" + weapon.object().name() + "' has no " + std::string(missing) +
                         "; that step of its shots is skipped");
}

// ---- creation and switching ------------------------------------------------------------------------------------

void WeaponShootingSystem::on_create() {
    engine::scene_object& o = object();
    animator = o.get_component<engine::animator>();
    weaponReloadSystem = o.get_component<WeaponReloadSystem>();
    audioSource = o.get_component<engine::audio_source>();
    weaponAnimationSystem = o.get_component<WeaponAnimationSystem>();
    // Looked up here, so the weapon must already hang under its player when it is created.
    controller = transform().root().object().get_component<FPController>();
    shakeCamera = o.get_component_in_parent<CameraShake>(true);
    if (!animator) Warn(*this, "animator");
    if (!weaponAnimationSystem) Warn(*this, "weapon animation (no kickback)");
    if (!controller) Warn(*this, "controller on its root (no recoil)");
    if (!shakeCamera) Warn(*this, "camera shake among its parents (no shake)");
    if (!weaponReloadSystem) Warn(*this, "reload component (it never runs dry)");
    if (!audioSource) Warn(*this, "audio source");
    // Until this has run, SetFireModeCoroutine returns at once and no mode loop can start.
    fireModeCoroutine.Make(*this);
    if (!firePoint) firePoint = &CreateFirePoint();
    // Must be read before the first shot: a reading taken while the point is tilted would make
    // that shot's spread permanent.
    originalFirePointRotation = firePoint->local_euler_angles();

    OnFireCallback.add([this] { PlayFireAnimation(); });
    OnFireCallback.add([this] { PlayFireEffects(); });
    OnFireCallback.add([this] { PlayFireSound(); });
    // StopCheck relies on this flag; without it the first check after a live shot would already
    // raise the stop callbacks.
    OnFireCallback.add([this] { isShooting = true; });
    OnDryFireCallback.add([this] { PlayDryFireSound(); });
    OnDryFireCallback.add([this] { PlayDryFireAnimation(); });
    // A dry shot sets the flag too, so running out of rounds with the button held does not by
    // itself end the stretch. It leaves isShootingStarted alone, so dry shots on their own raise
    // neither start nor stop.
    OnDryFireCallback.add([this] { isShooting = true; });
    OnFireModeChangedCallback.add([this](FireMode mode) { onFireModeChangedEvent.invoke(mode); });
    OnFireCallback.add([this] { onFireEvent.invoke(); });
    OnDryFireCallback.add([this] { onDryFireEvent.invoke(); });
    OnStartShootingCallback.add([this] { onStartShootingEvent.invoke(); });
    OnStopShootingCallback.add([this] { onStopShootingEvent.invoke(); });
    OnStopShootingCallback.add([this] {
        if (FPController* c = controller.get()) c->GetCameraControl().ReturnRecoil();
    });
}

// Makes a child of the weapon and copies the camera's local position as plain numbers, with no
// conversion between parents: a camera at local (0, 1.6, 0) puts the point at (0, 1.6, 0) in the
// weapon's space. Without a main camera, rotation and scale are still set.
engine::transform& WeaponShootingSystem::CreateFirePoint() {
    engine::scene_object& point = engine::the_world().create_object("Fire point [" + object().name() + "]", &object());
    engine::transform& t = point.transform();
    if (const engine::camera* main = engine::camera::main())
        t.set_local_position(main->transform().local_position());
    else
        engine::log::warning("weapon: no main camera to place the fire point of '" + object().name() + "' at");
    t.set_local_rotation(transform().local_rotation());
    t.set_local_scale({1, 1, 1});
    return t;
}

void WeaponShootingSystem::on_activate() { SetFireModeCoroutine(fireMode); }

void WeaponShootingSystem::on_deactivate() { fireModeCoroutine.Stop(); }

void WeaponShootingSystem::on_frame() {
    if (AInput::GetButtonDown(INC::ChangeFireMode)) AutoChangeFireMode();
}

// The field is set before the callbacks are raised, so a listener that reads GetCurrentFireMode
// sees the new mode. Asking for the current mode does nothing, not even a restart of its loop.
void WeaponShootingSystem::ChangeFireMode(FireMode mode) {
    if (mode == fireMode) return;
    SetFireModeCoroutine(mode);
    fireMode = mode;
    OnFireModeChangedCallback.raise(mode);
}

// Free steps back to Single, so the cycle leaves Mute but does not return to it; Mute has to be
// asked for through ChangeFireMode.
WeaponShootingSystem::FireMode WeaponShootingSystem::AutoChangeFireMode() {
    FireMode next = FireMode::Mute;
    switch (fireMode) {
    case FireMode::Mute:
        next = FireMode::Single;
        break;
    case FireMode::Single:
        next = FireMode::Queue;
        break;
    case FireMode::Queue:
        next = FireMode::Free;
        break;
    case FireMode::Free:
        next = FireMode::Single;
        break;
    }
    ChangeFireMode(next);
    fireMode = next;
    return next;
}

// Takes the mode as a parameter because ChangeFireMode calls it before the field holds the new
// one. The loops are virtual, so a derived weapon's override runs in place of the base loop.
void WeaponShootingSystem::SetFireModeCoroutine(FireMode mode) {
    if (!fireModeCoroutine.Made()) return;
    switch (mode) {
    case FireMode::Single:
        fireModeCoroutine->Start([this] { return SingleFireModeProcessing(); }, true);
        break;
    case FireMode::Queue:
        fireModeCoroutine->Start([this] { return QueueFireModeProcessing(); }, true);
        break;
    case FireMode::Free:
        fireModeCoroutine->Start([this] { return FreeFireModeProcessing(); }, true);
        break;
    case FireMode::Mute:
        break;
    }
}

// ---- one shot --------------------------------------------------------------------------------------------------

bool WeaponShootingSystem::ShootHeld() { return services::touch_controls::current().button(ShootButton); }

bool WeaponShootingSystem::NotReloading() const {
    const WeaponReloadSystem* reload = weaponReloadSystem.get();
    return reload == nullptr || !reload->isReloading;
}

bool WeaponShootingSystem::MagazineEmpty() const {
    const WeaponReloadSystem* reload = weaponReloadSystem.get();
    return reload != nullptr && reload->AmmoIsEmpty();
}

// The order matters. The recoil tilts the fire point before FireProcessing, so the spread can act
// on this very shot, and the tilt is undone afterwards. The fire callbacks come last, when the
// round is already taken: after a shot from 30 rounds a listener finds 29.
void WeaponShootingSystem::Shot() {
    // Stays set until StopCheck ends the stretch, so the start callbacks run once however many
    // shots follow.
    if (!isShootingStarted) {
        OnStartShootingCallback.raise();
        isShootingStarted = true;
    }
    ApplyRecoilPattern();
    FireProcessing();
    // The shot takes its round here, once; no designer binding subtracts another.
    if (WeaponReloadSystem* reload = weaponReloadSystem.get()) reload->AmmoSubtraction();
    ResetRecoilChanges();
    // Asked first so that the text is built only when it is wanted; the counts in it are those
    // left after this shot.
    if (WeaponReport::Observed())
        WeaponReport::Line("shot " + object().name() + " " + Counts() +
                           (appliedRecoilState ? " recoil " + ControllerStateText(*appliedRecoilState) : ""));
    OnFireCallback.raise();
}

std::string WeaponShootingSystem::Counts() const {
    const WeaponReloadSystem* reload = weaponReloadSystem.get();
    if (reload == nullptr) return "-/-";
    return std::to_string(reload->ammoCount) + "/" + std::to_string(reload->clipCount);
}

// The dry callbacks run before the reload starts, so the dry sound and animation are requested
// ahead of anything StartReload does.
void WeaponShootingSystem::DryShot() {
    if (WeaponReport::Observed()) WeaponReport::Line("dry " + object().name());
    OnDryFireCallback.raise();
    WeaponReloadSystem* reload = weaponReloadSystem.get();
    if (reload != nullptr && reload->CheckAutoReloading()) reload->StartReload();
}

// Ends a stretch at the first check with no shot since the check before. After a shot the first
// check only clears isShooting; if the button is still held the next shot sets it again, otherwise
// the next check finds it false and raises the stop callbacks.
void WeaponShootingSystem::StopCheck() {
    if (!isShooting && isShootingStarted) {
        OnStopShootingCallback.raise();
        isShootingStarted = false;
    }
    isShooting = false;
}

engine::routine WeaponShootingSystem::SingleFireModeProcessing() {
    // Read once when the loop starts, so a changed rate counts only from the next start; the other
    // two loops do the same.
    const engine::wait_seconds rate{singleFireRate};
    while (true) {
        if (NotReloading() && ShootHeld()) {
            if (MagazineEmpty())
                DryShot();
            else
                Shot();
            co_await rate;
        }
        StopCheck();
        co_await engine::next_frame{};
    }
}

// The button is read only before a burst, so a burst goes on after release. With queueCount 3 and
// two rounds left it gives shot, shot, dry shot, and the dry shot ends it. A count of zero or less
// fires nothing.
engine::routine WeaponShootingSystem::QueueFireModeProcessing() {
    const engine::wait_seconds rate{queueFireRate};
    while (true) {
        if (NotReloading() && ShootHeld()) {
            int counter = queueCount;
            while (counter > 0) {
                if (MagazineEmpty()) {
                    DryShot();
                    counter = 0;
                } else {
                    Shot();
                    --counter;
                }
                // Also follows the last shot: three shots at 0.05 s hold the loop for about 0.15 s
                // before StopCheck.
                co_await rate;
            }
        }
        StopCheck();
        co_await engine::next_frame{};
    }
}

// The fire rate spaces only the live shots here; a dry shot waits just for the next frame.
engine::routine WeaponShootingSystem::FreeFireModeProcessing() {
    const engine::wait_seconds rate{freeFireRate};
    while (true) {
        if (NotReloading()) {
            const bool held = ShootHeld();
            if (!MagazineEmpty() && held) {
                Shot();
                co_await rate;
            } else if (held) {
                DryShot();
            }
        }
        // Awaited on every pass, or the loop would never hand back control while idle or
        // reloading.
        co_await engine::next_frame{};
        StopCheck();
    }
}

// ---- recoil ----------------------------------------------------------------------------------------------------

bool WeaponShootingSystem::CameraZooming() const {
    const FPController* c = controller.get();
    return c != nullptr && c->GetCameraControl().IsZooming();
}

void WeaponShootingSystem::ApplyRecoilPattern() {
    // Cleared first, so a shot that finds no pattern is not reported with an earlier shot's state.
    appliedRecoilState.reset();
    FPController* c = controller.get();
    if (!recoilMapping || c == nullptr) return;
    const ControllerState state = c->GetState();
    // A movement state without a pattern fires with no added spread, recoil, shake or kickback.
    if (!recoilMapping->ContainsKey(state)) return;
    appliedRecoilState = state;
    const RecoilPattern& pattern = recoilMapping->GetValue(state);
    ApplyFirePointAccuracy(pattern.verticalBulletSpread, pattern.horizontalBulletSpread);
    c->GetCameraControl().AddRecoil(pattern);
    if (CameraShake* shake = shakeCamera.get(); shake != nullptr && pattern.shake) shake->AddShake(pattern.shake);
    if (WeaponAnimationSystem* animation = weaponAnimationSystem.get())
        animation->AddKickback(pattern.weaponKickbackProperty);
}

// Adds to the present angles, not the recorded ones, so calls without a reset between them add up:
// from pitch 0, draws of 1.5 and 0.5 end at 2.
void WeaponShootingSystem::ApplyFirePointAccuracy(const RangedFloat& vertical, const RangedFloat& horizontal) {
    engine::transform* point = firePoint.get();
    if (point == nullptr) return;
    engine::vec3 angles = point->local_euler_angles();
    angles.x += engine::random::range(vertical.min, vertical.max);
    angles.y += engine::random::range(horizontal.min, horizontal.max);
    point->set_local_euler_angles(angles);
}

// Tests the same two things ApplyRecoilPattern needs before it can tilt the point; when either is
// missing, the point's angles are left alone.
void WeaponShootingSystem::ResetRecoilChanges() {
    if (recoilMapping && controller) ResetFirePointToOriginalAngle();
}

void WeaponShootingSystem::ResetFirePointToOriginalAngle() {
    if (engine::transform* point = firePoint.get()) point->set_local_euler_angles(originalFirePointRotation);
}

// ---- presentation ----------------------------------------------------------------------------------------------

void WeaponShootingSystem::PlayFireAnimation() {
    // The zoom is read at the moment of the shot; without a controller the unzoomed state plays.
    if (engine::animator* a = animator.get())
        TarvikExtension::CrossFadeInFixedTime(*a, CameraZooming() ? zoomFireState : fireState);
}

void WeaponShootingSystem::PlayDryFireAnimation() {
    if (engine::animator* a = animator.get())
        TarvikExtension::CrossFadeInFixedTime(*a, CameraZooming() ? zoomDryFireState : dryFireState);
}

void WeaponShootingSystem::PlayFireSound() {
    engine::audio_source* source = audioSource.get();
    // The draw may give a null clip; the shot is then silent.
    if (FireSounds::Clip clip = fireSounds.GetRandomNormalFireSound(); clip && source != nullptr)
        source->play_one_shot(std::move(clip));
}

void WeaponShootingSystem::PlayDryFireSound() {
    engine::audio_source* source = audioSource.get();
    if (FireSounds::Clip clip = fireSounds.GetRandomDryFireSound(); clip && source != nullptr)
        source->play_one_shot(std::move(clip));
}

void WeaponShootingSystem::PlayFireEffects() {
    // An effect whose handle yields null is skipped and the rest still play.
    for (const auto& effect : fireEffects)
        if (engine::particle_system* e = effect.get()) e->play();
}

WeaponReloadSystem* WeaponShootingSystem::GetWeaponReloading() const { return weaponReloadSystem.get(); }
void WeaponShootingSystem::SetWeaponReloading(WeaponReloadSystem* value) { weaponReloadSystem = value; }
engine::audio_source* WeaponShootingSystem::GetAudioSource() const { return audioSource.get(); }
void WeaponShootingSystem::SetAudioSource(engine::audio_source* value) { audioSource = value; }

} // namespace TarvikFPSRuntime
