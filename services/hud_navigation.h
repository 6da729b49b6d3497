#pragma once
// Stand-in for the HUD navigation package (on-screen markers and a radar): its system takes the player's camera and
// transform when a player is spawned. Markers and radar are the package's own and are not drawn headless.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class camera;
}

namespace services {

class hud_navigation : public engine::component_of<hud_navigation> {
public:
    engine::handle<engine::camera> player_camera;
    engine::handle<engine::transform> player_transform;
};

} // namespace services
