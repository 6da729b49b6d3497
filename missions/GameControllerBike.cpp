/*
 * Sets up a motorbike-mode level in two stages, both driven by the UI manager's
 * Mode_02_Index_Level. The first switches on the level root; the second takes the level's row from
 * level_rows and brings up water, vehicle, camera and controls to match. UiManagerBike must have
 * set its instance and index before this first frame. A missing object is logged and passed over,
 * but a missing vehicle ends the second stage, because the camera and controls depend on it.
 */
#include "missions/GameControllerBike.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "missions/transport_setup.h"
#include "services/follow_camera.h"
#include "services/motorbike_camera.h"
#include "shell/UiManagerBike.h"

engine::handle<GameControllerBike> GameControllerBike::instance;

namespace {

constexpr const char* owner = "GameControllerBike";

// A missing object only logs, so one gap in the scene does not stop the steps after it.
void switch_object(const engine::handle<engine::scene_object>& o, bool on, const char* what) {
    if (engine::scene_object* p = o.get())
        p->set_active(on);
    else
        engine::log::warning(std::string(owner) + ": missing " + what);
}

// An empty holder and a holder without the camera component give the same log line and null, so
// callers need one test before setting a target.
template <class Camera>
Camera* camera_on(const engine::handle<engine::scene_object>& holder, const char* what) {
    engine::scene_object* o = holder.get();
    Camera* camera = o != nullptr ? o->get_component_in_children<Camera>(true) : nullptr;
    if (camera == nullptr) engine::log::warning(std::string(owner) + ": no " + what);
    return camera;
}

} // namespace

void GameControllerBike::on_create() { instance = this; }

void GameControllerBike::on_first_frame() {
    transport_setup::keep_screen_on();
    Mode_02_Rotation_Check_Level();
    UiManagerBike* ui = UiManagerBike::instance.get();
    // Without a UI manager the level becomes -1, which the range check below turns away; that is
    // why ui can be dereferenced afterwards without another null test.
    const int level = ui != nullptr ? ui->Mode_02_Index_Level : -1;
    // Only a level without a row writes the time scale here; the others get it from the every-frame step.
    if (level < 0 || level >= level_count) {
        engine::the_world().set_time_scale(1);
        return;
    }
    set_up_level(*ui, level);
}

void GameControllerBike::set_up_level(UiManagerBike& ui, int level) {
    // Level 4, for example, gives vehicle 6 and the bike branch, and level 3 gives vehicle 5 and
    // the car branch. The index is not checked here: the caller has already limited it to 0..19.
    const level_row row = level_rows[static_cast<std::size_t>(level)];
    switch_object(level == city_water_level ? Mode_02_City_Water : Mode_02_City_Water_02, true, "water object");
    engine::scene_object* vehicle =
        transport_setup::select_vehicle(Mode_02_Vehicles, Mode_02_Vehicle_Parking_Points, row.vehicle, owner);
    if (vehicle == nullptr) return; // the scene lacks an entry the table names: the set-up stops here
    if (row.kind == vehicle_kind::bike) {
        switch_object(Mode_02_Bike_Camara, true, "Mode_02_Bike_Camara");
        switch_object(Bike_Controls_Canvas, true, "Bike_Controls_Canvas");
        // The motorbike camera takes the vehicle's transform as its target, whereas the follow
        // camera in the car branch takes the object itself.
        if (auto* camera = camera_on<services::motorbike_camera>(Mode_02_Bike_Camara, "motorbike camera"))
            camera->set_target(&vehicle->transform());
        switch_object(ui.Mode_02_parking_Time_text, true, "Mode_02_parking_Time_text");
        switch_object(ui.Mode_02_Pause_Button, true, "Mode_02_Pause_Button");
        return;
    }
    switch_object(Mode_02_Vehicle_Camera, true, "Mode_02_Vehicle_Camera");
    switch_object(Car_Controls_Canvas, true, "Car_Controls_Canvas");
    switch_object(ui.Mode_02_parking_Time_text, true, "Mode_02_parking_Time_text");
    switch_object(ui.Mode_02_Pause_Button, true, "Mode_02_Pause_Button");
    if (auto* camera = camera_on<services::follow_camera>(Mode_02_Vehicle_Camera, "follow camera"))
        camera->set_target(vehicle);
    // Both are car levels in the table. The other car levels leave the bike controls and camera in
    // the state they already have.
    if (level == 1 || level == 2) {
        switch_object(Bike_Controls_Canvas, false, "Bike_Controls_Canvas");
        switch_object(Mode_02_Bike_Camara, false, "Mode_02_Bike_Camara");
    }
}

void GameControllerBike::on_frame() { transport_setup::write_time_scale(isGamePaused); }

// Changes the vehicle without touching cameras or control canvases, so those stay as set_up_level
// left them.
void GameControllerBike::Mode_02_Set_Vehicles(int num) {
    transport_setup::select_vehicle(Mode_02_Vehicles, Mode_02_Vehicle_Parking_Points, num, owner);
}

void GameControllerBike::Mode_02_Rotation_Check_Level() {
    UiManagerBike* ui = UiManagerBike::instance.get();
    if (ui == nullptr) {
        engine::log::error(std::string(owner) + ": no UiManagerBike in the scene");
        return;
    }
    const int level = ui->Mode_02_Index_Level;
    // Switches one root on and none off, so the other roots have to be off already.
    if (engine::scene_object* root = transport_setup::entry(Mode_02_Levels, level, "GameControllerBike levels"))
        root->set_active(true);
    // Level 0 gets its countdown text here as well, so it shows even if set_up_level stops for
    // lack of a vehicle.
    if (level == 0) switch_object(ui->Mode_02_parking_Time_text, true, "Mode_02_parking_Time_text");
}

void GameControllerBike::SetGamePaused(bool Toggle) { isGamePaused = Toggle; }

const engine::call_table* GameControllerBike::calls() const {
    using C = GameControllerBike;
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("Mode_02_Set_Vehicles", &C::Mode_02_Set_Vehicles),
         engine::bind_call("Mode_02_Rotation_Check_Level", &C::Mode_02_Rotation_Check_Level),
         engine::bind_call("SetGamePaused", &C::SetGamePaused)}};
    return &table;
}
