/*
 * Turns calls made by name from animation clips into camera shakes and one-shot sounds. The call
 * table leads a name to its method, which looks the argument up and passes what it finds to the
 * shake service or the object's audio source. A failed lookup ends the call without effect.
 */
#include "framework/weapons/animation/weapon_animation_event_handler.h"

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "services/sound_player.h"

namespace TarvikFPSRuntime {

void WeaponAnimationEventHandler::on_create() {
    shakeCamera = Singleton<CameraShake>::Instance();
    audioSource = object().get_component<engine::audio_source>();
}

void WeaponAnimationEventHandler::AddShakeProperty(std::string name) {
    CameraShake* shake = shakeCamera.get();
    if (!shakePropertiesMapping || shake == nullptr || !shakePropertiesMapping->ContainsKey(name)) return;
    // A key can be present with a null property behind it, so the value is tested as well as the
    // key.
    if (const auto& mapped = shakePropertiesMapping->GetValue(name)) shake->AddShake(mapped);
}

void WeaponAnimationEventHandler::PlaySound(std::shared_ptr<engine::audio_clip> sound) {
    engine::audio_source* source = audioSource.get();
    if (sound && source != nullptr) source->play_one_shot(std::move(sound));
}

void WeaponAnimationEventHandler::PlaySoundByName(std::string clipName) {
    const services::sound_player* sounds = services::sound_player::instance();
    std::shared_ptr<engine::audio_clip> clip = sounds != nullptr ? sounds->clips().find(clipName) : nullptr;
    if (!clip) {
        engine::log::warning("weapon events: '" + object().name() + "' has no sound clip named '" + clipName +
                             "'; nothing plays");
        return;
    }
    PlaySound(std::move(clip));
}

// The table is a function static, built on the first call and shared by all handlers, so the
// returned pointer outlives any one of them.
const engine::call_table* WeaponAnimationEventHandler::calls() const {
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("AddShakeProperty", &WeaponAnimationEventHandler::AddShakeProperty),
         engine::bind_call("PlaySound", &WeaponAnimationEventHandler::PlaySoundByName)}};
    return &table;
}

} // namespace TarvikFPSRuntime
