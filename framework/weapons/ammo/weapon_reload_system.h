#pragma once
// The magazine with a reserve (clipCount of at most maxClipCount) and the reload: a press of the on-screen button
// "Reload" (on every platform) starts the concrete class's routine, unforced, so a press during a reload is refused.
// The start event sets isReloading and zooms the player's camera out; the end event clears it. Switched off during a
// reload, the routine stops and the flag clears without an end event.
//
// Loot fills the reserve: AddAmmo and IsFull act on it. The one-step transfers read the magazine held to
// 0..maxAmmoCount, so a magazine outside its bounds can neither grow the reserve nor take more than it gives back.
// A full magazine (or one above its capacity) reloads nothing, whatever the reload type: the realistic swap would
// otherwise drain a magazine's worth of the reserve for no round gained.
#include <utility>

#include "engine/core/callback_list.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "framework/characters/owned_coroutine.h"
#include "framework/weapons/ammo/weapon_ammo_system.h"

namespace engine {
class animator;
}

namespace TarvikFPSRuntime {

class WeaponReloadSystem : public engine::component_of<WeaponReloadSystem, WeaponAmmoSystem> {
public:
    using Callback = engine::callback_list<>::function;
    using Token = engine::callback_list<>::token;

    void AddAmmo(int value) override;
    bool IsFull() const override { return clipCount == maxClipCount; }

    void on_create() override;
    void on_frame() override;
    void on_deactivate() override;
    virtual engine::routine ReloadProcessing() = 0;
    // Starts the reload routine unless one runs; false when refused.
    bool StartReload();

    // The code events the concrete reloads raise (no argument).
    virtual Token AddOnStartReloadCallback(Callback callback) { return OnStartReloadCallback.add(std::move(callback)); }
    virtual void RemoveOnStartReloadCallback(Token token) { OnStartReloadCallback.remove(token); }
    virtual Token AddOnEndReloadCallback(Callback callback) { return OnEndReloadCallback.add(std::move(callback)); }
    virtual void RemoveOnEndReloadCallback(Token token) { OnEndReloadCallback.remove(token); }
    virtual Token AddOnBaseReloadCallback(Callback callback) { return OnBaseReloadCallback.add(std::move(callback)); }
    virtual void RemoveOnBaseReloadCallback(Token token) { OnBaseReloadCallback.remove(token); }
    virtual Token AddOnFullReloadCallback(Callback callback) { return OnFullReloadCallback.add(std::move(callback)); }
    virtual void RemoveOnFullReloadCallback(Token token) { OnFullReloadCallback.remove(token); }

    bool AmmoIsEmpty() const { return ammoCount <= 0; }
    bool ClipsIsEmpty() const { return clipCount <= 0; }
    int GetClipCount() const { return clipCount; }
    void SetClipCount(int value) { clipCount = value < maxClipCount ? value : maxClipCount; }
    int GetMaxClipCount() const { return maxClipCount; }
    void SetMaxClipCount(int value) { maxClipCount = value; }
    bool IsReloading() const { return isReloading; }
    void IsReloading(bool value) { isReloading = value; }
    bool SmartReloading() const { return smartReloading; }
    void SmartReloading(bool value) { smartReloading = value; }
    bool AutoReloading() const { return autoReloading; }
    void AutoReloading(bool value) { autoReloading = value; }
    bool CheckSmartReloading() const { return !smartReloading || ammoCount < maxAmmoCount; }
    bool CheckAutoReloading() const { return autoReloading && ammoCount <= 0; }

    int clipCount = 256;
    int maxClipCount = 512;
    bool smartReloading = true; // read by no step: every press reloads
    bool autoReloading = false; // read by no step: no reload starts by itself
    bool isReloading = false;

protected:
    // Fills the magazine from the reserve, keeping what it holds.
    void DefaultCalculate();
    // Swaps the magazine: the bullets left in it are lost; a small reserve goes in whole.
    void RealisticCalculate();
    // The bullets a full magazine lacks, 0..maxAmmoCount.
    int MissingCount() const;
    // The weapon's animator, or null with a log line naming the reload that will play no animation.
    engine::animator* TakeAnimator();
    OwnedCoroutine<> reloadCoroutine;
    engine::callback_list<> OnStartReloadCallback;
    engine::callback_list<> OnEndReloadCallback;
    engine::callback_list<> OnBaseReloadCallback;
    engine::callback_list<> OnFullReloadCallback;
};

} // namespace TarvikFPSRuntime
