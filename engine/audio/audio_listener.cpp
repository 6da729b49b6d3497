/*
 * Keeps volume and pause flag in one function-local static behind all the accessors, so every
 * listener shares them; reset() assigns a fresh struct, which restores its member defaults.
 */
#include "engine/audio/audio_listener.h"

namespace engine {
namespace {

struct listener_settings {
    float volume = 1;
    bool paused = false;
};

listener_settings& settings() {
    static listener_settings s;
    return s;
}

} // namespace

float audio_listener::volume() { return settings().volume; }
void audio_listener::set_volume(float volume) { settings().volume = volume; }
bool audio_listener::paused() { return settings().paused; }
void audio_listener::set_paused(bool paused) { settings().paused = paused; }
void audio_listener::reset() { settings() = {}; }

} // namespace engine
