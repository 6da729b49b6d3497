/*
 * Plays one clip at a time on each of two audio sources, one for effects and one for music. Clips
 * are started through PlayMusic and PlaySound, which replace the source's clip, so a new effect
 * takes the place of the one before it. The first frame only settles which copy is kept; the
 * stored volumes are applied by Init, which has to be called separately.
 */
#include "shell/SoundsManager.h"

#include "engine/app/log.h"
#include "engine/app/random.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/store/active_store.h"
#include "shell/store_keys.h"

engine::handle<SoundsManager> SoundsManager::_instance;

SoundsManager* SoundsManager::Instance() {
    if (SoundsManager* s = _instance.get()) return s;
    // The object found here is not stored, so the search is repeated on each call until a copy has
    // reached its first frame.
    return engine::world::exists() ? engine::the_world().find_object_of_type<SoundsManager>() : nullptr;
}

void SoundsManager::on_first_frame() {
    SoundsManager* kept = _instance.get();
    if (kept != nullptr && kept != this) {
        engine::log::info("[SoundsManager] a second copy on '" + object().name() + "' is destroyed");
        engine::the_world().destroy(object());
        // Leaving here keeps the copy being destroyed from taking over _instance below.
        return;
    }
    _instance = *this;
    engine::the_world().keep_across_loads(object());
}

void SoundsManager::Init() {
    const engine::key_value_store& store = engine::settings();
    if (engine::audio_source* s = SourceAudio_sounds.get()) s->set_volume(store.get_float(store_keys::SoundsVolume, 1));
    if (engine::audio_source* m = SourceAudio_music.get()) m->set_volume(store.get_float(store_keys::MusicVolume, 1));
    PlayMusic(MainMenuBGs);
}

void SoundsManager::PlayMusic(const std::vector<clip_ref>& clips) {
    engine::audio_source* m = SourceAudio_music.get();
    // An empty list leaves the present music as it is, and keeps the draw below from indexing an
    // empty vector.
    if (m == nullptr || clips.empty()) return;
    m->set_clip(clips[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(clips.size())))]);
    m->play();
}

void SoundsManager::PlaySound(clip_ref clip) {
    engine::audio_source* s = SourceAudio_sounds.get();
    if (s == nullptr || !clip) return;
    s->set_clip(std::move(clip));
    s->play();
}

void SoundsManager::StopNitroSound() {
    engine::audio_source* s = SourceAudio_sounds.get();
    // All effects share this source, so it stops only while the nitro clip is still the one set.
    // Without the test on NITRO, an unassigned clip would match a source that has none.
    if (s != nullptr && NITRO && s->clip() == NITRO) s->stop();
}

void SoundsManager::SoundsVolume(float volume) {
    // Changes the source only: the stored value stays, and the next Init puts it back.
    if (engine::audio_source* s = SourceAudio_sounds.get()) s->set_volume(volume);
}

void SoundsManager::MusicVolume(float volume) {
    if (engine::audio_source* m = SourceAudio_music.get()) m->set_volume(volume);
}

const engine::call_table* SoundsManager::calls() const {
    using S = SoundsManager;
    static const engine::call_table table{
        component::calls(),
        {engine::bind_call("Init", &S::Init), engine::bind_call("ToGamePlay", &S::ToGamePlay),
         engine::bind_call("ToMainMenu", &S::ToMainMenu), engine::bind_call("PlayNitroSound", &S::PlayNitroSound),
         engine::bind_call("PlayButtonSound", &S::PlayButtonSound),
         engine::bind_call("StopNitroSound", &S::StopNitroSound), engine::bind_call("SoundsVolume", &S::SoundsVolume),
         engine::bind_call("MusicVolume", &S::MusicVolume), engine::bind_call("PlayDefaultSound", &S::PlayDefaultSound)}};
    return &table;
}
