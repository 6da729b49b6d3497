#pragma once
// Plays a clip on request (bound from scene data: animation or interface events), replacing what the own source
// plays. Before its first frame it has no source and does nothing.
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"

namespace TarvikFPSRuntime {

class AudioEvent : public engine::component_of<AudioEvent> {
public:
    void on_first_frame() override { audioSource = object().get_component<engine::audio_source>(); }
    virtual void PlaySound(std::shared_ptr<engine::audio_clip> audioClip);

private:
    engine::handle<engine::audio_source> audioSource;
};

} // namespace TarvikFPSRuntime
