#pragma once
// The sound player: one per world, on its own object kept across scene loads. It plays clips by name from its
// library on three sources:
//   - music: looped, at the stored music volume "MusicVolume" (float, default 0.7); asking for the music that
//     already plays changes nothing;
//   - effects (the main source): one-shots over each other at the stored effect volume "SFXVolume" (float,
//     default 1); is_playing / stop act on it;
//   - the special-effects channel: one clip at a time (a new one replaces the last), at the effect volume. It can
//     be missing (its object destroyed); then playing on it does nothing.
// Volumes are read from the store at every play, so a changed setting applies to the next sound; a stored
// volume that is not a number is logged and the default used, others are held to 0..1.
// A name the library does not hold is logged and nothing plays. Every sound that starts is reported to
// on_sound_played (kind, clip name), on the main thread, inside the play call.
#include <cstdint>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/store/key_value_store.h"
#include "services/sound_library.h"

namespace services {

enum class sound_kind : std::uint8_t { music, effect, special_effect };

std::string_view sound_kind_name(sound_kind kind);

class sound_player : public engine::component_of<sound_player> {
public:
    static constexpr const char* effect_volume_key = "SFXVolume";
    static constexpr float default_effect_volume = 1.0f;
    static constexpr const char* music_volume_key = "MusicVolume";
    static constexpr float default_music_volume = 0.7f;

    // Makes the current world's sound player, or returns the one it has. The store must outlive the world.
    static sound_player& install(const engine::key_value_store& store);
    // The current world's sound player, or null before install.
    static sound_player* instance();

    explicit sound_player(const engine::key_value_store& store) : store_(&store) {}

    sound_library& clips() { return clips_; }
    const sound_library& clips() const { return clips_; }

    void play_music(std::string_view name);
    void play_effect(std::string_view name);
    bool is_playing() const;
    void stop();

    bool has_special_channel() const { return static_cast<bool>(special_); }
    bool special_playing() const;
    void play_special(std::string_view name);

    // The sources, for tests and the trace; null when gone.
    engine::audio_source* music_source() const { return music_.get(); }
    engine::audio_source* effect_source() const { return effects_.get(); }
    engine::audio_source* special_source() const { return special_.get(); }

    engine::callback_list<sound_kind, std::string_view> on_sound_played;

private:
    std::shared_ptr<engine::audio_clip> clip_for(sound_kind kind, std::string_view name) const;
    float stored_volume(const char* key, float fallback) const;
    void report(sound_kind kind, const engine::audio_clip& clip) { on_sound_played.raise(kind, clip.name()); }

    const engine::key_value_store* store_;
    sound_library clips_;
    engine::handle<engine::audio_source> music_;
    engine::handle<engine::audio_source> effects_;
    engine::handle<engine::audio_source> special_;
};

} // namespace services
