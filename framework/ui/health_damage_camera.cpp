/*
 * Eases the opacity of a damage image while the watched health is low and switches the image off
 * on recovery. on_frame compares the health with the threshold and raises the start or end
 * callbacks once per crossing; the handlers added by on_first_frame switch the image and invoke
 * the matching public event.
 */
#include "framework/ui/health_damage_camera.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "framework/characters/health/health_component.h"

namespace TarvikFPSRuntime::UI {

HealthComponent* HealthDamageCamera::GetHealthSystem() const { return healthSystem.get(); }
void HealthDamageCamera::SetHealthSystem(HealthComponent* value) { healthSystem = value; }

void HealthDamageCamera::ShowImage(bool on) {
    if (engine::ui_image* image = damageImage.get()) image->object().set_active(on);
}

void HealthDamageCamera::on_first_frame() {
    if (engine::ui_image* image = damageImage.get()) {
        image->set_color(image->color().with_alpha(0));
        image->object().set_active(false);
    }
    OnStartProcessingCallback.add([this] {
        ShowImage(true);
        onStartProcessingEvent.invoke();
    });
    OnEndProcessingCallback.add([this] {
        ShowImage(false);
        onEndProcessingEvent.invoke();
    });
}

void HealthDamageCamera::on_frame() {
    const HealthComponent* watched = healthSystem.get();
    if (watched == nullptr || !damageImage) return;
    const int health = watched->GetHealth();
    if (startHealthPoint >= health) {
        if (!startProcessingCallbackInvoked) {
            OnStartProcessingCallback.raise();
            // Set after the callbacks, so Processing() still answers false while they run.
            startProcessingCallbackInvoked = true;
        }
        for (const HealthDamageCameraValue& band : healthRanges) {
            if (!band.Contains(health)) continue;
            // Fetched again for each band, since the callbacks raised above may have let the image
            // go.
            engine::ui_image* image = damageImage.get();
            if (image == nullptr) return;
            const engine::colour c = image->color();
            // From 0 toward 0.8 at speed 2, a frame of 0.02 s moves by the share 0.04, to 0.032.
            image->set_color(c.with_alpha(engine::mathf::lerp(c.a, band.alpha, engine::time().delta * band.lerpSpeed)));
        }
    } else if (startProcessingCallbackInvoked) {
        OnEndProcessingCallback.raise();
        startProcessingCallbackInvoked = false;
    }
}

} // namespace TarvikFPSRuntime::UI
