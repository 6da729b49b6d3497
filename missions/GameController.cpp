/*
 * Turns the stored mode, level and player choice into a running scene. Creation corrects the
 * stored mode before spawning the player, activation picks the materials and the first frame picks
 * the level, so the later steps read the corrected mode. After that on_frame only publishes the
 * kill counters and the pause flag, which other code changes through instance.
 */
#include "missions/GameController.h"

#include <string>

#include "engine/app/log.h"
#include "engine/app/random.h"
#include "engine/core/world.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_text.h"
#include "missions/transport_setup.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/UiManager.h"

// Set again by each on_create, so the controller created last is the one others reach.
engine::handle<GameController> GameController::instance;

namespace {

constexpr const char* owner = "GameController";

// The index when it fits a list of `size` entries; otherwise 0, with a log line naming the list.
std::size_t index_or_first(int index, std::size_t size, const char* what) {
    // With 3 entries, index 2 is kept, while 3 or -1 gives 0. Callers must rule out an empty list
    // first, since entry 0 would not exist there.
    if (index >= 0 && static_cast<std::size_t>(index) < size) return static_cast<std::size_t>(index);
    engine::log::warning(std::string(owner) + ": no " + what + " " + std::to_string(index) + "; using entry 0");
    return 0;
}

} // namespace

void GameController::on_create() {
    isGamePaused = false;
    // Assigned before the spawn so that code started by the new player can already find the
    // controller.
    instance = this;
    fit_mode();
    SpawnPlayer();
}

// Const because it changes the stored mode, not the controller. With 3 rows, a stored mode of 5
// becomes 0.
void GameController::fit_mode() const {
    const int mode = PlayerPrefsHandler::GetCurrentMode();
    if (GameLevels.empty() || (mode >= 0 && static_cast<std::size_t>(mode) < GameLevels.size())) return;
    engine::log::warning(std::string(owner) + ": no level row for mode " + std::to_string(mode) + "; playing mode 0");
    PlayerPrefsHandler::GetCurrentMode(0);
}

void GameController::on_activate() { ChangeSkyboxToNewMaterial(); }

void GameController::on_first_frame() {
    transport_setup::keep_screen_on();
    Rotation_Check_Level();
    engine::the_world().set_time_scale(1);
}

void GameController::on_frame() {
    // Rewritten each frame because both counters change during play: 3 kills of 10 enemies shows
    // 3/10. TotalKills grows as enemies start.
    if (UiManager* ui = UiManager::instance.get())
        if (engine::ui_text* kills = ui->KillText.get())
            kills->set_text(std::to_string(CurrentKills) + "/" + std::to_string(TotalKills));
    transport_setup::write_time_scale(isGamePaused);
}

void GameController::SpawnPlayer() {
    if (Playerprefabs.empty() || PlayerPositions.empty()) {
        engine::log::info("Player Data Not Provided");
        return;
    }
    // The result is used as an index unchecked, so this relies on the upper bound being exclusive:
    // 4 positions give 0 to 3.
    const int start = engine::random::range(0, static_cast<int>(PlayerPositions.size()));
    const std::size_t gun =
        index_or_first(PlayerPrefsHandler::GeCurrentPlayer(), Playerprefabs.size(), "player template");
    const engine::scene_object* prefab = Playerprefabs[gun].get();
    const engine::scene_object* at = PlayerPositions[static_cast<std::size_t>(start)].get();
    // An index inside the list can still meet an empty handle, so both objects are checked before
    // use.
    if (prefab == nullptr || at == nullptr) {
        engine::log::warning(std::string(owner) + ": empty player template or start position");
        return;
    }
    engine::the_world().instantiate(*prefab, at->transform().position(), at->transform().rotation());
}

// Ground and sky are checked separately, so lists of different length can mix: mode 4 with 5
// grounds and 3 skies shows ground 4 and sky 0.
void GameController::ChangeSkyboxToNewMaterial() {
    const int mode = PlayerPrefsHandler::GetCurrentMode();
    if (!GroundMaterials.empty())
        if (engine::renderer* ground = GroundMesh.get())
            ground->set_shared_material(GroundMaterials[index_or_first(mode, GroundMaterials.size(), "ground")]);
    if (!SkyBoxes.empty()) engine::render_settings::set_skybox(SkyBoxes[index_or_first(mode, SkyBoxes.size(), "sky")]);
}

void GameController::Rotation_Check_Level() {
    const int mode = PlayerPrefsHandler::GetCurrentMode();
    // Checked again although creation fits the mode, because a controller without rows keeps the
    // stored value.
    const bool mode_known = mode >= 0 && static_cast<std::size_t>(mode) < GameLevels.size();
    if (mode_known) {
        const int level = PlayerPrefsHandler::CurrentLevel();
        const auto count = GameLevels[static_cast<std::size_t>(mode)].GameLevels.size();
        // With 10 levels, a stored 10 restarts at 0. An empty row also stores 0.
        if (level < 0 || static_cast<std::size_t>(level) >= count) PlayerPrefsHandler::CurrentLevel(0);
    }
    // Levels of the other modes are switched off too, so a level left on in the scene cannot run
    // beside the chosen one.
    for (const LevelsData& row : GameLevels)
        for (const auto& level : row.GameLevels)
            if (engine::scene_object* o = level.get()) o->set_active(false);
    if (!mode_known) {
        engine::log::warning(std::string(owner) + ": no level row for mode " + std::to_string(mode));
        return;
    }
    // The level is read again because the check above may have reset it.
    if (engine::scene_object* o = level_object(mode, PlayerPrefsHandler::CurrentLevel())) o->set_active(true);
}

engine::scene_object* GameController::level_object(int mode, int level) const {
    if (mode < 0 || static_cast<std::size_t>(mode) >= GameLevels.size()) {
        engine::log::warning(std::string(owner) + ": no level row for mode " + std::to_string(mode));
        return nullptr;
    }
    // Only the mode is checked here; the level index is left to entry.
    return transport_setup::entry(GameLevels[static_cast<std::size_t>(mode)].GameLevels, level, "level objects");
}

// Only stores the flag; the time scale follows at the next on_frame.
void GameController::SetGamePaused(bool Toggle) { isGamePaused = Toggle; }

void GameController::GameController_Select_Vehicle(int num) {
    transport_setup::select_vehicle(Mode_01_Vehicles, Mode_01_Vehicle_Parking_Points, num, owner);
}

const engine::call_table* GameController::calls() const {
    using C = GameController;
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("SetGamePaused", &C::SetGamePaused),
         engine::bind_call("GameController_Select_Vehicle", &C::GameController_Select_Vehicle),
         engine::bind_call("SpawnPlayer", &C::SpawnPlayer),
         engine::bind_call("ChangeSkyboxToNewMaterial", &C::ChangeSkyboxToNewMaterial),
         engine::bind_call("Rotation_Check_Level", &C::Rotation_Check_Level)}};
    return &table;
}
