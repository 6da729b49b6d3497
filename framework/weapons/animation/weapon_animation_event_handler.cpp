/*
 * Turns calls from animation clips into camera shakes and sounds, dropping a request when
 * something it needs is absent.
 */
#include "framework/weapons/animation/weapon_animation_event_handler.h"

#include "engine/core/scene_object.h"

namespace TarvikFPSRuntime {

void WeaponAnimationEventHandler::on_create() {
    shakeCamera = Singleton<CameraShake>::Instance();
    audioSource = object().get_component<engine::audio_source>();
}

void WeaponAnimationEventHandler::AddShakeProperty(std::string name) {
    CameraShake* shake = shakeCamera.get();
    // ContainsKey is asked before GetValue, so an unknown name ends here; a known name can still
    // map to nothing, which the next line tests.
    if (!shakePropertiesMapping || shake == nullptr || !shakePropertiesMapping->ContainsKey(name)) return;
    if (const auto& mapped = shakePropertiesMapping->GetValue(name)) shake->AddShake(mapped);
}

void WeaponAnimationEventHandler::PlaySound(std::shared_ptr<engine::audio_clip> sound) {
    engine::audio_source* source = audioSource.get();
    if (sound && source != nullptr) source->play_one_shot(std::move(sound));
}

const engine::call_table* WeaponAnimationEventHandler::calls() const {
    // The table is static, so it is built on the first call and the returned pointer stays valid
    // afterwards.
    static const engine::call_table table{
        nullptr, {engine::bind_call("AddShakeProperty", &WeaponAnimationEventHandler::AddShakeProperty)}};
    return &table;
}

} // namespace TarvikFPSRuntime
