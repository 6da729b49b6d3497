/*
 * Plays named clips on three audio sources that install() builds under one kept object. The play
 * calls share a path: get the source, find the clip, set the volume from the store, start it, and
 * report only if the source's counter moved. Sources are held by handle, so a destroyed one turns
 * calls on it into no-ops.
 */
#include "services/sound_player.h"

#include <cmath>
#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace services {

namespace {
engine::handle<sound_player> the_player;

engine::audio_source& add_source(engine::world& w, engine::scene_object& holder, const char* name) {
    return w.create_object(name, &holder).add_component<engine::audio_source>();
}
} // namespace

std::string_view sound_kind_name(sound_kind kind) {
    switch (kind) {
    case sound_kind::music:
        return "music";
    case sound_kind::effect:
        return "effect";
    case sound_kind::special_effect:
        return "special effect";
    }
    return "?";
}

sound_player& sound_player::install(const engine::key_value_store& store) {
    // Once a player exists, the store argument is ignored and that player keeps the store it was
    // built with.
    if (sound_player* p = instance()) return *p;
    engine::world& w = engine::world::current();
    engine::scene_object& holder = w.create_object("sound player");
    w.keep_across_loads(holder);
    sound_player& p = holder.add_component<sound_player>(store);
    engine::audio_source& music = add_source(w, holder, "music");
    music.set_loop(true);
    p.music_ = music;
    p.effects_ = add_source(w, holder, "effects");
    p.special_ = add_source(w, holder, "special effects");
    // Published only after all three sources are set, so instance() does not hand out a half-built
    // player.
    the_player = p;
    return p;
}

sound_player* sound_player::instance() { return the_player.get(); }

std::shared_ptr<engine::audio_clip> sound_player::clip_for(sound_kind kind, std::string_view name) const {
    auto clip = clips_.find(name);
    if (clip == nullptr)
        engine::log::warning("sound player: no clip '" + std::string(name) + "' for the " +
                             std::string(sound_kind_name(kind)));
    return clip;
}

float sound_player::stored_volume(const char* key, float fallback) const {
    const float v = store_->get_float(key, fallback);
    // Tested before clamping because NaN fails both comparisons and would pass through. Infinities
    // also take the fallback; finite values are clamped, so 1.4 gives 1 and -0.2 gives 0.
    if (!std::isfinite(v)) {
        engine::log::warning(std::string("sound player: stored ") + key + " is not a number; " +
                             std::to_string(fallback) + " used");
        return fallback;
    }
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

void sound_player::play_music(std::string_view name) {
    engine::audio_source* source = music_.get();
    if (source == nullptr) return;
    auto clip = clip_for(sound_kind::music, name);
    if (clip == nullptr) return;
    // Compares the clip, not its name: if the library replaced the clip under this name, the music
    // restarts with the new one. A skipped call also leaves the volume as it was.
    if (source->clip() == clip && source->is_playing()) return;
    source->set_clip(clip);
    source->set_volume(stored_volume(music_volume_key, default_music_volume));
    // An unchanged count after play() means that nothing started, so no report goes out.
    const int before = source->play_count();
    source->play();
    if (source->play_count() != before) report(sound_kind::music, *clip);
}

void sound_player::play_effect(std::string_view name) {
    engine::audio_source* source = effects_.get();
    if (source == nullptr) return;
    auto clip = clip_for(sound_kind::effect, name);
    if (clip == nullptr) return;
    source->set_volume(stored_volume(effect_volume_key, default_effect_volume));
    const int before = source->one_shot_count();
    source->play_one_shot(clip);
    if (source->one_shot_count() != before) report(sound_kind::effect, *clip);
}

bool sound_player::is_playing() const {
    const engine::audio_source* source = effects_.get();
    return source != nullptr && source->is_playing();
}

// Acts on the effects source only; music and the special channel play on.
void sound_player::stop() {
    if (engine::audio_source* source = effects_.get()) source->stop();
}

bool sound_player::special_playing() const {
    const engine::audio_source* source = special_.get();
    return source != nullptr && source->is_playing();
}

void sound_player::play_special(std::string_view name) {
    engine::audio_source* source = special_.get();
    if (source == nullptr) return;
    auto clip = clip_for(sound_kind::special_effect, name);
    if (clip == nullptr) return;
    source->set_clip(clip);
    source->set_volume(stored_volume(effect_volume_key, default_effect_volume));
    const int before = source->play_count();
    source->play();
    if (source->play_count() != before) report(sound_kind::special_effect, *clip);
}

} // namespace services
