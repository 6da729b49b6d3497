/*
 * Shows and hides a scope display with the player camera's zoom and fades its material colour.
 * on_create finds the camera and the materials and subscribes to the zoom. Zoom changes go through
 * StartFade and switching on goes through the owned coroutine, but both run SightEaseInOut;
 * on_deactivate hides the display directly.
 */
#include "framework/weapons/sight/WeaponSniperSightHandler.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/colour.h"
#include "engine/math/scalar.h"
#include "engine/render/renderer.h"
#include "framework/characters/controller/fp_controller.h"

namespace {

std::shared_ptr<engine::material> SharedMaterialOf(const engine::scene_object* o) {
    const engine::renderer* r = o != nullptr ? o->get_component<engine::renderer>() : nullptr;
    return r != nullptr ? r->shared_material() : nullptr;
}

void SetActive(engine::scene_object* o, bool on) {
    if (o != nullptr) o->set_active(on);
}

} // namespace

TarvikFPSRuntime::CameraControl* WeaponSniperSightHandler::Camera() const {
    TarvikFPSRuntime::FPController* c = controller.get();
    return c != nullptr ? &c->GetCameraControl() : nullptr;
}

void WeaponSniperSightHandler::on_create() {
    controller = transform().root().object().get_component<TarvikFPSRuntime::FPController>();
    renderTextureMaterial = SharedMaterialOf(renderTextureObj.get());
    sightMaterial = SharedMaterialOf(sightTextureObj.get());
    TarvikFPSRuntime::CameraControl* camera = Camera();
    // Leaving before Make keeps Ready false, which on_activate and on_deactivate test before they
    // touch the coroutine.
    if (camera == nullptr || !renderTextureMaterial || !sightMaterial) return;
    sigthEaseInOutCoroutine.Make(*this);
    // The listeners hold a handle instead of this, because nothing here removes them from the
    // camera and they may be called after this component is gone.
    const engine::handle<WeaponSniperSightHandler> self(*this);
    camera->AddOnZoomCallback([self](bool zoomIn, float) {
        if (WeaponSniperSightHandler* h = self.get(); h != nullptr && h->object().active_self()) h->StartFade(zoomIn);
    });
    camera->GetZoomEvent().add_listener([self] {
        if (WeaponSniperSightHandler* h = self.get()) h->ZoomEfect();
    });
}

// This event passes no direction, so the camera is asked for it.
void WeaponSniperSightHandler::ZoomEfect() {
    if (const TarvikFPSRuntime::CameraControl* camera = Camera()) StartFade(camera->IsZooming());
}

void WeaponSniperSightHandler::StartFade(bool zoomIn) {
    if (object().active_in_hierarchy()) start_routine(SightEaseInOut(zoomIn));
}

void WeaponSniperSightHandler::on_activate() {
    const TarvikFPSRuntime::CameraControl* camera = Camera();
    if (!Ready() || camera == nullptr || !camera->IsZooming()) return;
    sigthEaseInOutCoroutine->Start([this](bool zoomIn) { return SightEaseInOut(zoomIn); }, true, true);
}

void WeaponSniperSightHandler::on_deactivate() {
    if (!Ready()) return;
    SightEnabled(false);
    sigthEaseInOutCoroutine.Stop();
}

void WeaponSniperSightHandler::SightEnabled(bool active) {
    if (engine::camera* c = sightCamera.get()) c->object().set_active(active);
    SetActive(renderTextureObj.get(), active);
    SetActive(sightTextureObj.get(), active);
}

engine::routine WeaponSniperSightHandler::SightEaseInOut(bool isZooming) {
    if (isZooming) SightEnabled(true);
    // Progress per second: a duration of 0.5 s gives 2, so frames of 0.125 s add 0.25 each and the
    // fade takes four steps.
    const float speed = 1.0f / (isZooming ? durationUp : durationDown);
    const engine::animation_curve& curve = isZooming ? upCurve : downCurve;
    const engine::colour target = isZooming ? engine::colour::white() : engine::colour::black();
    for (float t = 0; t < 1;) {
        // Advanced before the curve is read, so the last step evaluates it at 1 or a little past.
        t += engine::time().delta * speed;
        const float weight = engine::mathf::clamp01(curve.evaluate(t));
        if (renderTextureMaterial)
            renderTextureMaterial->set_main_colour(
                engine::colour::lerp(renderTextureMaterial->main_colour(), target, weight));
        co_await engine::next_frame{};
    }
    // Hidden only once the fade-out has run; the fade-in shows the objects first, or its colour
    // change would go unseen.
    if (!isZooming) SightEnabled(false);
}
