/*
 * Runs the shared part of a reload: the button press starts the concrete class's routine, whose
 * start and end events drive the callbacks registered in on_create. The two Calculate methods are
 * the transfers between magazine and reserve, both built on MissingCount.
 */
#include "framework/weapons/ammo/weapon_reload_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "framework/characters/controller/fp_controller.h"
#include "framework/core/input/inc.h"
#include "framework/weapons/weapon_report.h"
#include "services/touch_controls.h"

namespace TarvikFPSRuntime {

// A gain past the cap is dropped: 500 held of 512 plus 30 gives 512.
void WeaponReloadSystem::AddAmmo(int value) { clipCount = std::min(clipCount + value, maxClipCount); }

void WeaponReloadSystem::on_create() {
    reloadCoroutine.Make(*this);
    AddOnStartReloadCallback([this] { isReloading = true; });
    const engine::handle<FPController> controller = transform().root().object().get_component<FPController>();
    if (controller) {
        // Zooms out only while zooming, and looks the controller up again at each reload because
        // it belongs to the root object.
        AddOnStartReloadCallback([controller] {
            if (FPController* c = controller.get(); c != nullptr && c->GetCameraControl().IsZooming())
                c->GetCameraControl().ZoomOut();
        });
    } else {
        engine::log::warning("reload: '" + object().name() +
                             "' has no controller on its root; reloads zoom nothing out");
    }
    AddOnStartReloadCallback([this] {
        if (WeaponReport::Observed()) WeaponReport::Line("reload " + object().name() + " start");
    });
    AddOnEndReloadCallback([this] { isReloading = false; });
    AddOnEndReloadCallback([this] {
        if (WeaponReport::Observed())
            WeaponReport::Line("reload " + object().name() + " " + std::to_string(ammoCount) + "/" +
                               std::to_string(clipCount));
    });
}

void WeaponReloadSystem::on_frame() {
    if (services::touch_controls::current().button_down(INC::Reload)) StartReload();
}

// Refused until on_create has made the coroutine.
bool WeaponReloadSystem::StartReload() {
    return reloadCoroutine.Made() && reloadCoroutine->Start([this] { return ReloadProcessing(); });
}

// The flag is cleared by hand because a stopped routine raises no end event to do it.
void WeaponReloadSystem::on_deactivate() {
    if (!isReloading) return;
    reloadCoroutine.Stop();
    isReloading = false;
}

// A negative capacity counts as 0, which also keeps the clamp's bounds in order.
int WeaponReloadSystem::MissingCount() const {
    const int capacity = std::max(maxAmmoCount, 0);
    return capacity - std::clamp(ammoCount, 0, capacity);
}

// With capacity 30 and 12 loaded, 18 are missing: a reserve of 90 gives 30 and 72, a reserve of 5
// gives 17 and 0.
void WeaponReloadSystem::DefaultCalculate() {
    const int missing = MissingCount();
    if (clipCount >= missing) {
        ammoCount = maxAmmoCount;
        clipCount -= missing;
    } else {
        ammoCount = std::max(maxAmmoCount, 0) - missing + std::max(clipCount, 0);
        clipCount = 0;
    }
}

// With capacity 30 and 12 loaded, a reserve of 90 gives 30 and 60, a reserve of 20 gives 20 and 0.
void WeaponReloadSystem::RealisticCalculate() {
    if (MissingCount() == 0) { // a full magazine is not swapped: its rounds would be thrown away for nothing
        ammoCount = std::min(ammoCount, maxAmmoCount);
        return;
    }
    if (clipCount >= maxAmmoCount) {
        ammoCount = maxAmmoCount;
        clipCount -= maxAmmoCount;
    } else {
        ammoCount = std::max(clipCount, 0);
        clipCount = 0;
    }
}

engine::animator* WeaponReloadSystem::TakeAnimator() {
    auto* found = object().get_component<engine::animator>();
    if (found == nullptr)
        engine::log::warning("reload: '" + object().name() + "' has no animator; reloads play no animation");
    return found;
}

} // namespace TarvikFPSRuntime
