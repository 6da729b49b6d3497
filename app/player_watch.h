#pragma once
// Watches the first-person player of a scene and traces where it goes: "player <x> <y> <z> <state> on <surface>",
// when it first appears, each time it has gone 2 m further, and when it crouches, stands, leaves or reaches the
// ground. The surface is the strongest painted layer of the terrain under it ("none" off every terrain). Its health,
// when it has one: "player health <points>" each time it changes (a bite, a fall, a health kit, regeneration), and
// "player dead" once when it dies.
//
// The player is gathered with the other watches (it is instantiated into the level); the terrain under it is
// looked for only when a line is written.
#include <cstddef>
#include <optional>
#include <string>

#include "app/trace.h"
#include "app/watch.h"
#include "engine/core/handle.h"
#include "engine/math/vec3.h"
#include "framework/characters/controller/controller_state.h"
#include "framework/core/terrain/terrain_texture_detector.h"

namespace TarvikFPSRuntime {
class CharacterHealth;
class FPController;
} // namespace TarvikFPSRuntime

namespace runner {

class player_watch final : public watch {
public:
    static constexpr float trace_distance = 2; // metres between position lines

    explicit player_watch(line_writer lines) : lines_(lines) {}
    // Keeps a player that is still there and on; else takes the world's first and writes its first line.
    void gather(const engine::world& w, const content::scene_entry* scene) override;
    void check() override;
    std::size_t watched() const override;

    static std::string state_text(TarvikFPSRuntime::ControllerState s);

private:
    std::string surface_at(engine::vec3 p);
    void trace(const TarvikFPSRuntime::FPController& player);

    line_writer lines_;
    engine::handle<TarvikFPSRuntime::FPController> player_;
    engine::handle<TarvikFPSRuntime::CharacterHealth> health_;
    int last_health_ = 0;
    bool dead_ = false; // "player dead" written for this death
    std::optional<TarvikFPSRuntime::TerrainTextureDetector> ground_;
    engine::vec3 last_;
    TarvikFPSRuntime::ControllerState last_posture_ = TarvikFPSRuntime::ControllerState::None;
};

} // namespace runner
