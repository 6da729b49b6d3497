/*
 * Connects the formula mode's UI manager and game controller to the parking logic shared between
 * modes. Each frame on_frame gathers the cut-scene state, the store keys and the level's objects
 * and passes them to park_test::car_frame; NextCarSelection likewise feeds hand_over::run. What
 * stays here is the starting value of the shared count, the choice of hand-over row and the
 * success call that runs once per sensor.
 */
#include "missions/ParkingPointCollider_formula.h"

#include "missions/GameController_formula.h"
#include "missions/StaticVariable.h"
#include "missions/hand_over.h"
#include "missions/park_test.h"
#include "shell/UiManager_formula.h"
#include "shell/mission_ui.h"
#include "shell/store_keys.h"

engine::handle<ParkingPointCollider_formula> ParkingPointCollider_formula::instance;

namespace {

// Filled by position, so the order matters: the second and third keys have nearly the same name
// and are easily swapped.
constexpr park_test::mode_keys keys{store_keys::formula,
                                    store_keys::UnlockedLevels_formula,
                                    store_keys::Unlocked_Levels_formula_Car,
                                    store_keys::Mode05LevelComplted,
                                    true,
                                    true};
constexpr const char* owner = "ParkingPointCollider_formula";

} // namespace

void ParkingPointCollider_formula::on_create() {
    CanonScene = true;
    // Without SetValueStatic the count is left as it stands, including parks counted before this
    // sensor was created.
    if (SetValueStatic) StaticVariable::count = Value;
    instance = this;
}

void ParkingPointCollider_formula::EndCutScene() { WaitForEndCutScene = false; }

void ParkingPointCollider_formula::on_frame() {
    UiManager_formula* ui = UiManager_formula::instance.get();
    GameController_formula* game = GameController_formula::instance.get();
    if (ui == nullptr || game == nullptr) return;
    if (mission_ui::panel_up(ui->Mode_05_Loading_Screen)) return; // the scene is being left
    park_test::car_frame(
        *this, {WaitForEndCutScene, CanonScene, CutScene}, keys,
        {ui->LevelIndex, ui->Mode_05_Image_parking, game->Mode_05_Cam_Rotate, game->Mode_05_Vehicle_Canvas, ui->end});
}

void ParkingPointCollider_formula::NextCarSelection() {
    UiManager_formula* ui = UiManager_formula::instance.get();
    GameController_formula* game = GameController_formula::instance.get();
    if (ui == nullptr || game == nullptr) return;
    // The callback holds a handle instead of the raw pointer and resolves it when called, so a
    // controller that is gone by then means no selection, not a dangling access.
    engine::handle<GameController_formula> controller(game);
    hand_over::run<ParkingPointCollider_formula>(
        hand_over::car_row(ui->LevelIndex, hand_over::last_transport_level), game->Mode_05_Park_Positons,
        game->Mode_05_Vehicles, object(),
        [controller](int num) {
            if (auto* c = controller.get()) c->VehicleSelection(num);
        },
        owner);
}

void ParkingPointCollider_formula::successFunction() {
    // The flag belongs to this sensor, so repeated calls on it open the panel once.
    if (!formulasuccess)
        if (auto* ui = UiManager_formula::instance.get()) ui->SuccessPannel();
    formulasuccess = true;
}

const engine::call_table* ParkingPointCollider_formula::calls() const {
    using S = ParkingPointCollider_formula;
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("EndCutScene", &S::EndCutScene),
                                           engine::bind_call("NextCarSelection", &S::NextCarSelection),
                                           engine::bind_call("successFunction", &S::successFunction)}};
    return &table;
}
