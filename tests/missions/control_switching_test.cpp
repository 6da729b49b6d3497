// Control switching: only the control set of the steered object's kind stays shown, every frame; the helicopter
// camera follows a helicopter.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "missions/ControlSwitchScript.h"
#include "services/drone_camera.h"
#include "shell/UiManager.h"
#include "support/scene_host.h"

namespace {

using Controls = ControlSwitchScript::Controls;

// The fixture gives the UiManager four rows, each with its own camera and canvas, and the tests
// read the result through shown(). Objects to steer come from steered() switched off. A test sets
// them up, switches them on, and then steps the world with frame().
struct control_switching : ::testing::Test {
    control_switching() {
        engine::world& w = host.world();
        ui = &w.create_object("UiManager").add_component<UiManager>();
        for (const char* name : {"Hunter", "Vehicle", "Helicopter", "Animal"}) {
            engine::scene_object& camera = w.create_object(std::string(name) + "Camera");
            engine::scene_object& canvas = w.create_object(std::string(name) + "Canvas");
            // The order fixes the indices the tests use: 0 Hunter, 1 Vehicle, 2 Helicopter, 3
            // Animal.
            ui->Controls.push_back({name, canvas, camera});
        }
        engine::scene_object& rig = w.create_object("HelicopterCamera");
        heli_camera = &rig.add_component<services::drone_camera>();
        ui->HelicopterCamera = *heli_camera;
    }
    // The object is switched off before the component is added, so CurrentControl is already set
    // when the test switches it on.
    ControlSwitchScript& steered(const char* name, Controls kind) {
        engine::scene_object& o = host.world().create_object(name);
        o.set_active(false);
        auto& s = o.add_component<ControlSwitchScript>();
        s.CurrentControl = kind;
        return s;
    }
    // The rows whose camera and canvas are both shown.
    std::string shown() const {
        std::string out;
        for (const auto& row : ui->Controls) {
            const bool camera = row.CameraObject->active_self(), canvas = row.CanvasObject->active_self();
            // Checking that both halves agree lets the camera alone decide below. A row with only
            // one half shown fails here. Names are joined in row order, such as
            // "Vehicle,Helicopter".
            EXPECT_EQ(camera, canvas) << row.name;
            if (camera) out += (out.empty() ? "" : ",") + row.name;
        }
        return out;
    }
    void frame() { host.world().step(0.02f); }

    support::scene_host host{support::first_start::skipped};
    UiManager* ui = nullptr;
    services::drone_camera* heli_camera = nullptr;
};

TEST_F(control_switching, an_animal_keeps_only_its_row_shown_every_frame) {
    ControlSwitchScript& wolf = steered("Wolf", Controls::Animal);
    wolf.object().set_active(true);
    EXPECT_EQ(shown(), "Animal") << "on switching on";
    // Both halves of the Hunter row go on, or the agreement check in shown() would fail.
    ui->Controls[0].CameraObject->set_active(true);
    ui->Controls[0].CanvasObject->set_active(true);
    frame();
    EXPECT_EQ(shown(), "Animal") << "another row switched on in between goes off again";
    EXPECT_FALSE(heli_camera->picked);
}

TEST_F(control_switching, a_helicopter_is_followed_by_the_helicopter_camera) {
    ControlSwitchScript& heli = steered("Helicopter_01", Controls::Helicopter);
    heli.object().transform().set_position({10, 20, 30});
    // The aircraft is not turned, so the camera belongs at (10, 20, 30) + (0, 2, -6) = (10, 22,
    // 24). From there the aircraft lies along (0, -2, 6), of length sqrt(40), which gives the
    // forward z of about 0.949 checked below.
    heli_camera->offset_behind = {0, 2, -6};
    heli.object().set_active(true);
    EXPECT_EQ(shown(), "Helicopter");
    EXPECT_EQ(heli_camera->target.get(), &heli.object());
    EXPECT_TRUE(heli_camera->picked);
    frame();
    EXPECT_EQ(heli_camera->transform().position(), (engine::vec3{10, 22, 24}));
    EXPECT_NEAR(heli_camera->transform().forward().z, 6 / std::sqrt(40.0f), 1e-4) << "looking at the aircraft";
}

TEST_F(control_switching, the_object_updated_last_wins_and_none_changes_nothing) {
    ControlSwitchScript& jeep = steered("Jeep", Controls::Vehicle);
    ControlSwitchScript& horse = steered("Horse", Controls::Animal);
    ControlSwitchScript& idle = steered("Prop", Controls::None);
    jeep.object().set_active(true);
    horse.object().set_active(true);
    frame();
    EXPECT_EQ(shown(), "Animal") << "created later, so stepped later";
    // With the horse off, only the jeep still claims a row, and its next step brings Vehicle back.
    horse.object().set_active(false);
    frame();
    EXPECT_EQ(shown(), "Vehicle");
    // The jeep goes off first, since its step would hide the Helicopter row switched on next.
    jeep.object().set_active(false);
    ui->Controls[2].CameraObject->set_active(true);
    ui->Controls[2].CanvasObject->set_active(true);
    idle.object().set_active(true);
    frame();
    EXPECT_EQ(shown(), "Vehicle,Helicopter") << "None leaves the rows as they are";
}

TEST_F(control_switching, a_registry_without_the_row_switches_every_row_off) {
    ui->Controls.erase(ui->Controls.begin() + 3); // no "Animal" row
    steered("Bear", Controls::Animal).object().set_active(true);
    EXPECT_EQ(shown(), "");
}

// A plain TEST without the fixture, so the world has no UiManager. The step has to get through
// with a kind set; there is no state to compare.
TEST(control_switching_alone, without_the_ui_manager_nothing_happens) {
    support::scene_host host{support::first_start::skipped};
    auto& s = host.world().create_object("Wolf").add_component<ControlSwitchScript>();
    s.CurrentControl = Controls::Animal;
    host.world().step(0.02f);
    SUCCEED();
}

} // namespace
