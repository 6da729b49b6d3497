/*
 * Assembles a one-level shooting scene by filling the fields of one GameController and one
 * UiManager, which are created first and handed by reference to the later steps. The compound's
 * blocks come next, because the footstep mapping is made from the collider materials they bring
 * into the world. That one mapping then serves both the player templates and the soldiers. The
 * canvas with its countdown and panels closes the build.
 */
#include "content/scenes/ai_range_scene.h"

#include <map>
#include <memory>
#include <string>

#include "content/data/ai_range.h"
#include "content/data/footsteps.h"
#include "content/data/hunts.h"
#include "content/glue/range_soldier_glue.h"
#include "content/parts/first_person_level.h"
#include "content/parts/footsteps.h"
#include "content/parts/gun_rack.h"
#include "content/parts/player_glue.h"
#include "content/parts/range_soldiers.h"
#include "content/parts/scene_objects.h"
#include "content/ui/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physic_material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "framework/core/mapping/footstep_mapping.h"
#include "framework/weapons/shooting/bullet_item.h"
#include "missions/GameController.h"
#include "missions/LevelManager.h"
#include "shell/UiManager.h"

namespace content {
namespace {

using Materials = std::map<std::string_view, std::shared_ptr<engine::physic_material>>;

// The compound's walls, floors and cover, each surface's material made once.
void build_compound(engine::world& w) {
    Materials materials;
    engine::scene_object& compound = make_object(w, nullptr, "Compound");
    for (const range_block& b : range_blocks) {
        engine::scene_object& o = make_object(w, &compound, std::string(b.name));
        o.transform().set_position(b.centre);
        auto& shape = o.add_component<engine::box_collider>(b.size);
        // A block that names no surface keeps its collider as made, with no material set.
        if (b.surface.empty()) continue;
        // The lookup inserts a null pointer the first time a surface is met, so null means not
        // made yet; two blocks of the same surface end up sharing one material object.
        auto& m = materials[b.surface];
        if (!m) m = engine::physic_material::make(std::string(b.surface));
        shape.set_material(m);
    }
    // The agent's radius keeps paths 0.4 m from the walls, so a gap must be wider than 0.8 m for a
    // soldier to pass. Only layer 0 counts as walkable: a block moved to another layer drops out
    // of the navigation.
    engine::nav_build_settings nav;
    nav.agent_radius = 0.4f;
    nav.agent_height = 2.0f;
    nav.walkable_layers = engine::layer_bit(0);
    make_object(w, &compound, "Navigation").add_component<engine::nav_mesh_surface>(nav);
}

// The one level: its soldiers, its time, the HUD's hunting controls; every row of the controller plays it.
void build_range_level(engine::world& w, GameController& game,
                       const std::shared_ptr<const TarvikFPSRuntime::FootstepMapping>& boots) {
    engine::scene_object& level = make_object(w, nullptr, "AIRangeLevel", false);
    auto& manager = level.add_component<LevelManager>();
    manager.LevelTime = range_level_seconds;
    // The method is bound by its name as text, so renaming SetControls in LevelManager needs the
    // same change here.
    manager.LevelEvents.bind(manager, "SetControls", true);
    // One bullet item is passed for all the soldiers, whatever their kind, with its damage taken
    // from range_gunner.
    auto round = std::make_shared<TarvikFPSRuntime::BulletItem>();
    round->damage = range_gunner.damage;
    round->impulse = 2;
    for (const range_soldier& s : range_soldiers) add_range_soldier(w, level, s, boots, round);
    level.add_component<range_clearing>();
    game.GameLevels.resize(first_person_modes.size());
    for (std::size_t m = 0; m < first_person_modes.size(); ++m) {
        game.GameLevels[m].ModeName = "AIRange";
        // The slots are repeated handles to the one level object: a mode with 10 levels gets 10 of
        // them, and a change made through one slot shows in the others.
        game.GameLevels[m].GameLevels.assign(static_cast<std::size_t>(first_person_modes[m].levels),
                                             engine::handle<engine::scene_object>(level));
    }
}

} // namespace

void build_ai_range_scene(engine::world& w) {
    w.create_object("EventSystem").add_component<engine::event_system>();
    // The manager first: its first-frame step runs before the controller's.
    auto& ui = w.create_object("UiManager").add_component<UiManager>();
    auto& game = w.create_object("GameController").add_component<GameController>();

    build_compound(w);
    const auto boots = footstep_mapping(boot_steps, {.terrains = {}, .materials = collider_materials(w)});
    add_terrain_surfaces(w);

    engine::scene_object& start = make_object(w, nullptr, "PlayerStart");
    start.transform().set_position(range_start);
    game.PlayerPositions.emplace_back(start);
    build_player_templates(w, game, make_gun_items(w), boots);
    build_level_hud(w, ui);
    build_level_typewriters(w, game);
    build_range_level(w, game, boots);

    engine::scene_object& canvas = ui_kit::make_object(w, nullptr, "Canvas");
    canvas.add_component<engine::canvas>();
    ui.Mode_01_Pause_Button = ui_kit::make_button(w, &canvas, "PauseButton", ui, "PauseButton").object();
    build_level_countdown(w, canvas, ui);
    // Made after the pause button and the countdown, so that the panels draw over them.
    build_level_panels(w, canvas, ui);
    ui.Button_Click_Sound =
        ui_kit::make_click_audio(w, &canvas, "Button_Click_Sound").get_component<engine::audio_source>();
    add_player_glue(game);
}

} // namespace content
