#pragma once
// Plays, on each collision entry, the clip of the last kick sound (in array order) whose speed threshold lies
// strictly below the impact's relative speed (m/s), once, over what the source already plays.
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"

namespace TarvikFPSRuntime {

class CollisionSound : public engine::component_of<CollisionSound> {
public:
    struct KickSound {
        std::shared_ptr<engine::audio_clip> sound;
        float velocity = 0; // m/s
    };

    void on_create() override { audioSource = object().get_component<engine::audio_source>(); }
    void on_collision_enter(const engine::collision& contact) override;

    const std::vector<KickSound>& GetKickSounds() const { return kickSounds; }
    void SetKickSounds(std::vector<KickSound> value) { kickSounds = std::move(value); }

    std::vector<KickSound> kickSounds;

private:
    engine::handle<engine::audio_source> audioSource;
};

} // namespace TarvikFPSRuntime
