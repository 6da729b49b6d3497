#pragma once
// Watches the first-person player of a scene and traces where it goes: "player <x> <y> <z> <state> on <surface>",
// when it first appears, each time it has gone 2 m further, and when it crouches, stands, leaves or reaches the
// ground. The surface is the strongest painted layer of the terrain under it ("none" off every terrain).
//
// The player and the terrains are gathered when a scene has loaded and when the world's object count changes (the
// player is instantiated into the level), never by search in a frame.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/math/vec3.h"
#include "framework/characters/controller/controller_state.h"
#include "framework/core/terrain/terrain_texture_detector.h"

namespace engine {
class world;
}
namespace TarvikFPSRuntime {
class FPCController;
}

namespace runner {

class player_watch {
public:
    using report = std::function<void(const std::string& details)>;
    static constexpr float trace_distance = 2; // metres between position lines

    explicit player_watch(report r) : report_(std::move(r)) {}
    void gather(const engine::world& w);
    void check(const engine::world& w);

    static std::string state_text(TarvikFPSRuntime::ControllerState s);

private:
    std::string surface_at(engine::vec3 p);
    void trace(const TarvikFPSRuntime::FPCController& player);

    report report_;
    engine::handle<TarvikFPSRuntime::FPCController> player_;
    std::optional<TarvikFPSRuntime::TerrainTextureDetector> ground_;
    engine::vec3 last_;
    TarvikFPSRuntime::ControllerState last_posture_ = TarvikFPSRuntime::ControllerState::None;
    std::size_t seen_objects_ = 0;
};

} // namespace runner
