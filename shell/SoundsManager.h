#pragma once
// The game's own music and sound component (no code of the system calls it; scenes may bind it): an effect
// source and a music source, volumes from "SoundsVolume" and "MusicVolume" (default 1 each) at Init, random
// background clips for the menu and the play scenes. The first copy to reach its first frame is kept across
// scene loads; a later copy (a scene loaded again) destroys itself.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class audio_clip;
class audio_source;
} // namespace engine

class SoundsManager : public engine::component_of<SoundsManager> {
public:
    using clip_ref = std::shared_ptr<engine::audio_clip>;

    static engine::handle<SoundsManager> _instance;
    // _instance, or the first loaded object of this type when it is empty.
    static SoundsManager* Instance();

    engine::handle<engine::audio_source> SourceAudio_sounds;
    engine::handle<engine::audio_source> SourceAudio_music;
    clip_ref ButtonClip;
    clip_ref NITRO;
    std::vector<clip_ref> InGameBGs;
    std::vector<clip_ref> MainMenuBGs;

    void on_first_frame() override;

    void Init();
    void ToGamePlay() { PlayMusic(InGameBGs); }
    void ToMainMenu() { PlayMusic(MainMenuBGs); }
    void PlaySound(clip_ref clip);
    void PlayNitroSound() { PlaySound(NITRO); }
    void PlayButtonSound() { PlaySound(ButtonClip); }
    void StopNitroSound();
    void SoundsVolume(float volume);
    void MusicVolume(float volume);
    void PlayDefaultSound() {}

    const engine::call_table* calls() const override;

private:
    void PlayMusic(const std::vector<clip_ref>& clips);
};
