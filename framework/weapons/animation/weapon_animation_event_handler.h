#pragma once
// The target of the weapon clips' animation events: camera shakes by name from the shake mapping, and one-shot
// sounds. The shake service is taken at creation and tested at each use. An animation event names its sound clip:
// the call "PlaySound" takes the clip's name and plays that clip of the sound player's library (a name it does not
// hold, or no sound player, plays nothing, with a log line).
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "framework/characters/camera/camera_shake.h"
#include "framework/core/mapping/shake_mapping.h"

namespace TarvikFPSRuntime {

class WeaponAnimationEventHandler : public engine::component_of<WeaponAnimationEventHandler> {
public:
    void on_create() override;
    virtual void AddShakeProperty(std::string name);
    virtual void PlaySound(std::shared_ptr<engine::audio_clip> sound);
    // The clip of that name, as the animation events' "PlaySound" names it.
    void PlaySoundByName(std::string clipName);

    const std::shared_ptr<const ShakeMapping>& GetShakePropertiesMapping() const { return shakePropertiesMapping; }
    void SetShakePropertiesMapping(std::shared_ptr<const ShakeMapping> value) {
        shakePropertiesMapping = std::move(value);
    }
    CameraShake* GetShakeCameraInstance() const { return shakeCamera.get(); }
    void SetShakeCameraInstance(CameraShake* value) { shakeCamera = value; }
    engine::audio_source* GetAudioSource() const { return audioSource.get(); }
    void SetAudioSource(engine::audio_source* value) { audioSource = value; }

    const engine::call_table* calls() const override;

    std::shared_ptr<const ShakeMapping> shakePropertiesMapping;

private:
    engine::handle<CameraShake> shakeCamera;
    engine::handle<engine::audio_source> audioSource;
};

} // namespace TarvikFPSRuntime
