#pragma once
// An ambient animal sound that fades in (Factor per second, up to 1) while an object of layer LayerNumber is in its
// trigger and out (down to 0) once one leaves. It only changes the volume: the source is started and stopped by
// the scene.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class audio_source;
}

class SetAnimalSounds : public engine::component_of<SetAnimalSounds> {
public:
    engine::handle<engine::audio_source> SoundSource;
    int LayerNumber = 7;
    float Factor = 0.5f; // volume per second
    bool PlaySound = false;
    float CurrentSecounds = 0; // reset only
    float CurrentVolume = 0;

    void on_activate() override;
    void on_trigger_enter(engine::collider& other) override;
    void on_trigger_exit(engine::collider& other) override;
    void on_frame() override;
};
