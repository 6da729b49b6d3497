/*
 * Runs the monster-truck mode on the shared parking code, with park_test::car_frame called each
 * frame and hand_over::run called for the change of vehicle. It differs from the formula and limo
 * sensors in its data: both closing key flags are false and the hand-over rows come from a table
 * function of its own. The level is read from the UI manager at each call, so a hand-over uses the
 * level current at that moment.
 */
#include "missions/ParkingPointCollider_monster.h"

#include "missions/GameController_monster.h"
#include "missions/StaticVariable.h"
#include "missions/hand_over.h"
#include "missions/park_test.h"
#include "shell/UiManager_monster.h"
#include "shell/mission_ui.h"
#include "shell/store_keys.h"

engine::handle<ParkingPointCollider_monster> ParkingPointCollider_monster::instance;

namespace {

// The second and third keys are also written by the quad-bike sensor, so a change to how either is
// stored affects both modes' progress.
constexpr park_test::mode_keys keys{store_keys::MonsterTransport,
                                    store_keys::UnlockedLevels_monster,
                                    store_keys::Unlocked_Levels_monster_truck,
                                    store_keys::Mode04LevelComplted,
                                    false,
                                    false};
constexpr const char* owner = "ParkingPointCollider_monster";

} // namespace

void ParkingPointCollider_monster::on_create() {
    CanonScene = true;
    // Runs at creation, before this sensor's first frame, so its first park is added to Value and
    // not to an older count.
    if (SetValueStatic) StaticVariable::count = Value;
    instance = this;
}

void ParkingPointCollider_monster::EndCutScene() { WaitForEndCutScene = false; }

void ParkingPointCollider_monster::on_frame() {
    UiManager_monster* ui = UiManager_monster::instance.get();
    GameController_monster* game = GameController_monster::instance.get();
    if (ui == nullptr || game == nullptr) return;
    // The UI and controller fields used here carry the Mode_03 prefix, although the completion key
    // above is the Mode04 one.
    if (mission_ui::panel_up(ui->Mode_03_Loading_Screen)) return; // the scene is being left
    park_test::car_frame(
        *this, {WaitForEndCutScene, CanonScene, CutScene}, keys,
        {ui->LevelIndex, ui->Mode_03_Image_Parking, game->Mode_03_Cam_Rotate, game->Mode_03_Vehicle_Canvas, ui->end});
}

void ParkingPointCollider_monster::NextCarSelection() {
    UiManager_monster* ui = UiManager_monster::instance.get();
    GameController_monster* game = GameController_monster::instance.get();
    if (ui == nullptr || game == nullptr) return;
    engine::handle<GameController_monster> controller(game);
    // monster_row takes the level alone, whereas car_row in the formula and limo sensors is also
    // given the last transport level.
    hand_over::run<ParkingPointCollider_monster>(
        hand_over::monster_row(ui->LevelIndex), game->Mode_03_Park_Positions, game->Mode_03_Vehicles, object(),
        [controller](int num) {
            if (auto* c = controller.get()) c->VehicleSelection(num);
        },
        owner);
}

void ParkingPointCollider_monster::successFunction() {
    if (!Monstersuccess)
        if (auto* ui = UiManager_monster::instance.get()) ui->SuccessPannel();
    Monstersuccess = true;
}

const engine::call_table* ParkingPointCollider_monster::calls() const {
    using S = ParkingPointCollider_monster;
    // The strings are the names these methods are called by, so renaming a method must leave its
    // string unchanged or update the callers too.
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("EndCutScene", &S::EndCutScene),
                                           engine::bind_call("NextCarSelection", &S::NextCarSelection),
                                           engine::bind_call("successFunction", &S::successFunction)}};
    return &table;
}
