#pragma once
// The shell every first-person level scene shares, around the level controller and the UI manager: the HUD (its
// kill count, health bar, hit flash, HUD navigation, objective, animal images and crosshair sprites), the level
// controller's two typewriters, the countdown with its time offer, the pause menu and the end panels (the level
// complete panel with its coin reward and mode offer, the level failed panel with its time-up line, the loading
// panel), and the player templates, one per gun of the menu's picker, each the walking (or, by the stored choice,
// the rigid-body) hunter armed with its gun and the sidearm, with his body, footsteps and HUD.
#include <memory>

#include "content/parts/gun_rack.h"

namespace engine {
class scene_object;
class world;
} // namespace engine
namespace TarvikFPSRuntime {
class DecalMapping;
class FootstepMapping;
} // namespace TarvikFPSRuntime
class GameController;
class TimeUpScript;
class UiManager;

namespace content {

void build_level_hud(engine::world& w, UiManager& ui);
void build_level_typewriters(engine::world& w, GameController& game);
// The countdown and its offer on the canvas; the scene adds the theme rows its scenery has.
TimeUpScript& build_level_countdown(engine::world& w, engine::scene_object& canvas, UiManager& ui);
void build_level_panels(engine::world& w, engine::scene_object& canvas, UiManager& ui);
// Walkers' steps sound by `boots`; their guns' hits leave the scene's impact marks (`decals`; none without them).
void build_player_templates(engine::world& w, GameController& game, const gun_items& items,
                            const std::shared_ptr<const TarvikFPSRuntime::FootstepMapping>& boots,
                            std::shared_ptr<TarvikFPSRuntime::DecalMapping> decals = nullptr);

} // namespace content
