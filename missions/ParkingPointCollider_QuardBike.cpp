#include "missions/ParkingPointCollider_QuardBike.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/store/active_store.h"
#include "engine/ui/ui_image.h"
#include "missions/GameController_QuardBike.h"
#include "missions/StaticVariable.h"
#include "missions/hand_over.h"
#include "missions/park_test.h"
#include "missions/transport_setup.h"
#include "shell/UiManager_QuardBike.h"
#include "shell/mission_ui.h"
#include "shell/store_keys.h"

engine::handle<ParkingPointCollider_QuardBike> ParkingPointCollider_QuardBike::instance;

namespace {

constexpr int self_off_level = 5;

constexpr const char* owner = "ParkingPointCollider_QuardBike";
constexpr float full_fill = 1;
constexpr int log_unlock_fallback = 1;

// One more frame of contact: the image shown and its fill grown. True on the frame it is full.
bool fill_parking_image(const engine::handle<engine::scene_object>& image) {
    engine::scene_object* o = image.get();
    if (o == nullptr) return false;
    o->set_active(true);
    auto* fill = o->get_component<engine::ui_image>();
    if (fill == nullptr) return false;
    // Single precision, clamped by the image: 100 steps of 0.01f stay just below 1, the 101st reaches it.
    fill->set_fill_amount(fill->fill_amount() + ParkingPointCollider_QuardBike::fill_per_frame);
    return fill->fill_amount() == full_fill;
}

} // namespace

void ParkingPointCollider_QuardBike::on_create() { instance = this; }

void ParkingPointCollider_QuardBike::on_frame() {
    UiManager_QuardBike* ui = UiManager_QuardBike::instance.get();
    GameController_QuardBike* game = GameController_QuardBike::instance.get();
    if (ui == nullptr || game == nullptr) return;
    if (mission_ui::panel_up(ui->Quality_loading)) return; // the scene is being left
    engine::scene_object& self = object();
    engine::collider* hit = park_test::look_down(self);
    if (hit == nullptr) return;
    if (!park_test::is_park_point(*hit)) {
        park_test::hide_parking_image(ui->ParkingImage);
        return;
    }
    park_test::make_kinematic(self); // the vehicle stops on first contact
    if (!fill_parking_image(ui->ParkingImage)) return;
    const int level = ui->LevelIndex;
    engine::log::info("Enter Collider");
    park_test::set_parking_fill(ui->ParkingImage, 0);
    park_test::make_kinematic(self);
    park_test::stop_car(self);
    park_test::disable_collider(*hit); // the park point cannot count twice
    // Level 5 hands over from quad bike 7 but finishes 8's sensor: left on there, 7's ray on the ground would hide
    // and empty the image under the next quad bike every frame, so its parked sensors stop watching. Elsewhere the
    // sensor keeps running until the hand-over, and its next frame off the point hides the image.
    if (level == self_off_level) set_enabled(false);
    StaticVariable::add_park();
    engine::log::info("count= " + std::to_string(StaticVariable::count));
    if (StaticVariable::count >= 1) invoke(park_test::next_car_call, park_test::next_car_delay);
    if (!park_test::level_won(StaticVariable::count, level)) return;

    park_test::step_level_mark(store_keys::Unlocked_Levels_monster_truck);
    if (engine::scene_object* rig = transport_setup::entry(game->rotatingCameras, level, "win camera rigs"))
        rig->set_active(true);
    invoke(park_test::success_call, park_test::success_delay);
    ui->end.finish();
    if (engine::scene_object* controls = game->CarController.get()) controls->set_active(false);
    const int unlocked = park_test::raise_unlock_always(store_keys::UnlockedLevels_monster, level);
    StaticVariable::count = 0;
    if (level == 0) engine::log::info("Level Index = " + std::to_string(unlocked));
    if (level == 1)
        engine::log::info("lock: " + std::to_string(engine::settings().get_int(store_keys::UnlockedLevels_monster,
                                                                               log_unlock_fallback)));
}

void ParkingPointCollider_QuardBike::NextCarSelection() {
    UiManager_QuardBike* ui = UiManager_QuardBike::instance.get();
    GameController_QuardBike* game = GameController_QuardBike::instance.get();
    if (ui == nullptr || game == nullptr) return;
    engine::handle<GameController_QuardBike> controller(game);
    hand_over::run<ParkingPointCollider_QuardBike>(
        hand_over::quad_row(ui->LevelIndex), game->endPositions, game->vehicles, object(),
        [controller](int num) {
            if (auto* c = controller.get()) c->VehicleSelection(num);
        },
        owner);
}

void ParkingPointCollider_QuardBike::successFunction() {
    if (auto* ui = UiManager_QuardBike::instance.get()) ui->SuccessPannel();
}

const engine::call_table* ParkingPointCollider_QuardBike::calls() const {
    using S = ParkingPointCollider_QuardBike;
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("NextCarSelection", &S::NextCarSelection),
                                           engine::bind_call("successFunction", &S::successFunction)}};
    return &table;
}
