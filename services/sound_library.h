#pragma once
// The sound player's clips, by name. A clip added under a name already held replaces it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace services {

class sound_library {
public:
    void add(std::shared_ptr<engine::audio_clip> clip);
    void add(std::string name, float length_seconds);
    // Null for a name not held.
    std::shared_ptr<engine::audio_clip> find(std::string_view name) const;
    std::size_t size() const { return clips_.size(); }

private:
    std::vector<std::shared_ptr<engine::audio_clip>> clips_;
};

} // namespace services
