/*
 * Checks that the handling preset and the control type outlast a scene change and return to fun
 * and keyboard when they are reset. Both are static values outside the world, so a scene's builder
 * can write them and the next scene still reads them. They would outlast a test in the same way,
 * which is why the fixture restores them after each one.
 */
#include <gtest/gtest.h>

#include "engine/app/statics.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "services/shared_settings.h"

namespace {

using engine::scene_list;
using engine::scene_manager;
using engine::world;
using services::control_type;
using services::handling_preset;
using services::shared_settings;

class shared_settings_test : public ::testing::Test {
protected:
    ~shared_settings_test() override { shared_settings::restore_defaults(); }
};

TEST_F(shared_settings_test, preset_and_control_type_survive_scene_loads) {
    world w;
    scene_list scenes;
    scenes.add("Menu", 0, [](world& wd) { wd.create_object("menu"); });
    // Level's builder writes the settings and Menu's does not, so the values read once Menu is
    // active must have come through the load.
    scenes.add("Level", 1, [](world& wd) {
        wd.create_object("level");
        shared_settings::set_preset(handling_preset::simulator);
        shared_settings::set_controls(control_type::on_screen_mobile);
    });
    scene_manager manager(w, std::move(scenes));
    ASSERT_TRUE(manager.load_now("Level"));
    EXPECT_EQ(shared_settings::preset(), handling_preset::simulator);

    // Unlike load_now, this load is given frames to take effect. The check on the active name
    // matters: if Level were still active, the checks below would pass without proving anything.
    manager.load("Menu");
    w.run_frames(3, 0.02f);
    ASSERT_EQ(manager.active_name(), "Menu");
    EXPECT_EQ(shared_settings::preset(), handling_preset::simulator);
    EXPECT_EQ(shared_settings::controls(), control_type::on_screen_mobile);
    EXPECT_EQ(services::preset_name(shared_settings::preset()), "Simulator");
}

TEST_F(shared_settings_test, a_run_starts_with_fun_and_keyboard) {
    // Moved off the default first, so that the reset has something to undo.
    shared_settings::set_preset(handling_preset::simulator);
    shared_settings::restore_defaults();
    EXPECT_EQ(shared_settings::preset(), handling_preset::fun);
    EXPECT_EQ(services::preset_name(handling_preset::fun), "Fun");
    EXPECT_EQ(shared_settings::controls(), control_type::keyboard);
}

// One setting per test: the first write of either arms the reset, so each must arm it on its own.
TEST_F(shared_settings_test, a_written_preset_is_back_at_fun_after_the_statics_reset) {
    shared_settings::set_preset(handling_preset::simulator);
    EXPECT_EQ(shared_settings::preset(), handling_preset::simulator);
    engine::statics::reset_all();
    EXPECT_EQ(shared_settings::preset(), handling_preset::fun);
}

TEST_F(shared_settings_test, written_controls_are_back_at_keyboard_after_the_statics_reset) {
    shared_settings::set_controls(control_type::on_screen_mobile);
    EXPECT_EQ(shared_settings::controls(), control_type::on_screen_mobile);
    engine::statics::reset_all();
    EXPECT_EQ(shared_settings::controls(), control_type::keyboard);
}

} // namespace
