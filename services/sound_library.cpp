/*
 * Holds shared clips in a vector searched in order by exact name; a lookup costs one pass over the
 * clips.
 */
#include "services/sound_library.h"

#include <cassert>
#include <utility>

namespace services {

void sound_library::add(std::shared_ptr<engine::audio_clip> clip) {
    assert(clip != nullptr && "a clip to add");
    if (clip == nullptr) return;
    for (auto& held : clips_)
        if (held->name() == clip->name()) {
            // Replaced in place: the count stays the same, and holders of the old shared_ptr keep
            // that clip alive.
            held = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
}

void sound_library::add(std::string name, float length_seconds) {
    add(std::make_shared<engine::audio_clip>(std::move(name), length_seconds));
}

std::shared_ptr<engine::audio_clip> sound_library::find(std::string_view name) const {
    for (const auto& held : clips_)
        if (held->name() == name) return held;
    return nullptr;
}

} // namespace services
