/*
 * Adapts the limo mode to the shared parking code: on_frame supplies park_test::car_frame with
 * this mode's keys, image, cameras and controls, and NextCarSelection supplies hand_over::run with
 * its park points and vehicles. Both leave early when the UI manager or the game controller is
 * absent, since they read from the two of them. The sensor itself keeps only the cut-scene state
 * and the success flag, while the park count is static and shared.
 */
#include "missions/ParkingPointCollider_limo.h"

#include "missions/GameController_limo.h"
#include "missions/StaticVariable.h"
#include "missions/hand_over.h"
#include "missions/park_test.h"
#include "shell/UiManager_limo.h"
#include "shell/mission_ui.h"
#include "shell/store_keys.h"

engine::handle<ParkingPointCollider_limo> ParkingPointCollider_limo::instance;

namespace {

// The two closing flags are true, as in the formula mode; the monster truck passes false for both,
// so this block cannot be copied between modes by changing the keys alone.
constexpr park_test::mode_keys keys{store_keys::LimoTransport,
                                    store_keys::UnlockedLevels_limo,
                                    store_keys::Unlocked_Levels_limo,
                                    store_keys::Mode03LevelComplted,
                                    true,
                                    true};
constexpr const char* owner = "ParkingPointCollider_limo";

} // namespace

void ParkingPointCollider_limo::on_create() {
    CanonScene = true;
    if (SetValueStatic) StaticVariable::count = Value;
    instance = this;
}

// on_frame passes this flag on every frame, so clearing it takes effect at the next look for a
// park point.
void ParkingPointCollider_limo::EndCutScene() { WaitForEndCutScene = false; }

void ParkingPointCollider_limo::on_frame() {
    UiManager_limo* ui = UiManager_limo::instance.get();
    GameController_limo* game = GameController_limo::instance.get();
    if (ui == nullptr || game == nullptr) return;
    if (mission_ui::panel_up(ui->Mode_03_Loading_Screen)) return; // the scene is being left
    park_test::car_frame(
        *this, {WaitForEndCutScene, CanonScene, CutScene}, keys,
        {ui->LevelIndex, ui->Mode_03_Parking_Image, game->Mode_03_Rotate_Cam, game->Mode_03_Vehicle_Canvas, ui->end});
}

void ParkingPointCollider_limo::NextCarSelection() {
    UiManager_limo* ui = UiManager_limo::instance.get();
    GameController_limo* game = GameController_limo::instance.get();
    if (ui == nullptr || game == nullptr) return;
    engine::handle<GameController_limo> controller(game);
    // Kept as a handle so the callback can test whether the controller still exists before it
    // selects a vehicle.
    hand_over::run<ParkingPointCollider_limo>(
        hand_over::car_row(ui->LevelIndex, hand_over::last_transport_level), game->Mode_03_Park_Points,
        game->Mode_03_Vehicles, object(),
        [controller](int num) {
            if (auto* c = controller.get()) c->Mode_03_Set_Vehicles(num);
        },
        owner);
}

void ParkingPointCollider_limo::successFunction() {
    // This mode's win goes through Mode_03_Level_Win, where the formula and monster sensors call
    // SuccessPannel; the flag lets it through once.
    if (!limosuccess)
        if (auto* ui = UiManager_limo::instance.get()) ui->Mode_03_Level_Win();
    limosuccess = true;
}

const engine::call_table* ParkingPointCollider_limo::calls() const {
    using S = ParkingPointCollider_limo;
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("EndCutScene", &S::EndCutScene),
                                           engine::bind_call("NextCarSelection", &S::NextCarSelection),
                                           engine::bind_call("successFunction", &S::successFunction)}};
    return &table;
}
