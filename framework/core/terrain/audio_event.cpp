/*
 * Sets a clip on the object's audio source and starts it, skipping both while the source handle is
 * empty.
 */
#include "framework/core/terrain/audio_event.h"

#include "engine/core/scene_object.h"

namespace TarvikFPSRuntime {

void AudioEvent::PlaySound(std::shared_ptr<engine::audio_clip> audioClip) {
    engine::audio_source* source = audioSource.get();
    if (source == nullptr) return;
    source->set_clip(std::move(audioClip));
    source->play();
}

} // namespace TarvikFPSRuntime
