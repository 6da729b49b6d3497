// The menu and scene decorations: per-frame and per-second scrolling, the turning object, the shine sweep, the
// garage door, the sky by the stored key, the colour picker, the store buttons and the music component.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/store/active_store.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_button.h"
#include "services/shine_effect.h"
#include "services/sound_player.h"
#include "shell/AnimateMaterial.h"
#include "shell/ColorPicker.h"
#include "shell/GarageAnim.h"
#include "shell/MainMenuHandler.h"
#include "shell/MoreGamesButtonHandler.h"
#include "shell/PlayShineEffect.h"
#include "shell/RateUsButtonHandler.h"
#include "shell/Rotate.h"
#include "shell/Skybox_Handler.h"
#include "shell/SoundsManager.h"
#include "shell/TextureMove.h"

namespace {

// Gives each test an empty in-memory store as the settings and a fresh world. Render settings are
// static and would carry a skybox from one test into the next, so the destructor resets them as
// well.
struct decorations : ::testing::Test {
    decorations() { previous = engine::install_settings(&store); }
    ~decorations() override {
        engine::install_settings(previous);
        engine::render_settings::reset();
    }
    engine::memory_store store;
    engine::key_value_store* previous = nullptr;
    engine::world w;
};

// The offset grows by a fixed 0.2 per frame on both axes, whatever the frame's length: 60 frames
// give 12 and 30 frames give 6, though both runs last one second. Scaling the step by frame time
// would make the two rows equal and break this expectation.
TEST_F(decorations, the_material_scroll_is_per_frame_so_it_follows_the_frame_rate) {
    struct row {
        int fps;
        float per_second;
    };
    for (const row r : {row{60, 12}, row{30, 6}}) {
        engine::scene_object& o = w.create_object("Water");
        auto& mesh = o.add_component<engine::mesh_renderer>();
        auto shared = std::make_shared<engine::material>("Water");
        // The scrolled material is second in the list, so index 1 has to select it and not the
        // rim.
        mesh.set_shared_materials({std::make_shared<engine::material>("Rim"), shared});
        auto& scroll = o.add_component<AnimateMaterial>();
        scroll.materialIndex = 1;
        w.run_frames(r.fps, 1.0f / static_cast<float>(r.fps));
        ASSERT_NE(scroll.mat, nullptr);
        EXPECT_NEAR(scroll.mat->texture_offset("_MainTex").x, r.per_second, 1e-3) << r.fps;
        EXPECT_NEAR(scroll.mat->texture_offset("_MainTex").y, r.per_second, 1e-3) << r.fps;
        // Scrolling works on the renderer's own instance. Writing to the shared material would
        // move the texture of every object that uses it.
        EXPECT_EQ(shared->texture_offset("_MainTex").x, 0) << "the asset itself stays";
        w.destroy(o);
    }
}

TEST_F(decorations, the_first_material_scrolls_too) {
    engine::scene_object& o = w.create_object("Water");
    o.add_component<engine::mesh_renderer>().set_shared_materials(
        {std::make_shared<engine::material>("Water"), std::make_shared<engine::material>("Rim")});
    auto& scroll = o.add_component<AnimateMaterial>();
    scroll.materialIndex = 0;
    w.run_frames(10, 0.1f);
    ASSERT_NE(scroll.mat, nullptr);
    // The suffix shows that the component holds an instance, and the name that it was made from
    // entry 0. Index 0 must count as a real choice and not as "none set".
    EXPECT_EQ(scroll.mat->name(), "Water (Instance)");
    EXPECT_GT(scroll.mat->texture_offset("_MainTex").x, 0);
}

TEST_F(decorations, a_material_index_outside_the_list_scrolls_nothing_and_says_so) {
    engine::scene_object& o = w.create_object("Water");
    o.add_component<engine::mesh_renderer>().set_shared_material(std::make_shared<engine::material>("One"));
    engine::log_capture log;
    auto& scroll = o.add_component<AnimateMaterial>();
    // The index is assigned after add_component and still appears in the message, so it is read no
    // earlier than the first frame. With one material in the list, 3 is out of range and mat stays
    // null.
    scroll.materialIndex = 3;
    w.run_frames(3, 0.1f);
    EXPECT_EQ(scroll.mat, nullptr);
    EXPECT_TRUE(log.contains("has no material 3"));
}

TEST_F(decorations, the_texture_moves_with_game_time_and_the_object_turns_a_hundred_degrees_a_second) {
    engine::scene_object& road = w.create_object("Road");
    road.add_component<engine::mesh_renderer>().set_shared_material(std::make_shared<engine::material>("Road"));
    road.add_component<TextureMove>().scrollSpeed = 0.5f;
    engine::scene_object& sign = w.create_object("Sign");
    // A start angle other than zero shows that the turn is added to the object's own rotation and
    // does not replace it.
    sign.transform().set_euler_angles({0, 10, 0});
    sign.add_component<Rotate>();
    w.run_frames(20, 0.1f); // the first frame's step takes its start angle, then 19 steps turn it
    // The expected offset comes from the world's clock, not from a frame count, because this
    // scroll is game time multiplied by scrollSpeed. That sets it apart from AnimateMaterial's
    // step per frame.
    const float t = static_cast<float>(w.time().time);
    EXPECT_NEAR(road.get_component<engine::mesh_renderer>()->material_instance()->texture_offset("_MainTex").y,
                t * 0.5f, 1e-4);
    EXPECT_NEAR(sign.transform().euler_angles().y, 10 + 100 * 2.0f, 1e-2);
}

TEST_F(decorations, the_shine_sweeps_from_zero_to_one_and_starts_again) {
    engine::scene_object& o = w.create_object("Shine");
    auto& effect = o.add_component<services::shine_effect>();
    auto& sweep = o.add_component<PlayShineEffect>();
    sweep.Speed = 2; // two sweeps a second
    // At speed 2 a frame of 0.1 seconds adds 0.2, so four frames reach 0.8.
    w.run_frames(4, 0.1f);
    EXPECT_NEAR(effect.location(), 0.8f, 1e-5);
    w.step(0.1f);
    // 0.8 + 0.2 reaches 1, and the location must then be exactly 0. The comparison has no
    // tolerance, so a remainder carried over from the last sweep would fail it.
    EXPECT_EQ(effect.location(), 0) << "at 1 it starts again";
    w.step(0.1f);
    EXPECT_NEAR(effect.location(), 0.2f, 1e-5);
}

TEST_F(decorations, the_garage_closes_when_one_player_leaves_even_with_another_inside) {
    engine::scene_object& door = w.create_object("GarageDoor");
    auto& anim = door.add_component<engine::animator>();
    engine::scene_object& gate = w.create_object("Garage");
    auto& garage = gate.add_component<GarageAnim>();
    // The door is assigned before the first step, so the component has it by the time its frames
    // begin.
    garage.GarageDoor = door;
    w.step(0.1f);
    // Builds an object with a tag and a collider. The tests pass that collider straight to the
    // trigger methods, so the result does not depend on positions or on the physics step.
    auto player = [this](const char* name, const char* tag) -> engine::collider& {
        engine::scene_object& o = w.create_object(name);
        o.set_tag(tag);
        return o.add_component<engine::box_collider>(engine::vec3{1, 1, 1});
    };
    engine::collider& a = player("CarA", "Player");
    engine::collider& b = player("CarB", "Player");
    engine::collider& stranger = player("Cone", "Untagged");
    engine::log_capture log;
    garage.on_trigger_enter(stranger);
    EXPECT_FALSE(anim.get_bool("slide"));
    garage.on_trigger_enter(a);
    garage.on_trigger_enter(b);
    EXPECT_TRUE(anim.get_bool("slide"));
    // The garage does not count who is inside. CarB has entered and not left, yet CarA's exit
    // alone clears "slide".
    garage.on_trigger_exit(a);
    EXPECT_FALSE(anim.get_bool("slide"));
    // Both cars log an entry even though the door is already open for the second; the untagged
    // cone logs nothing.
    EXPECT_EQ(log.count("Animation play"), 2);
    EXPECT_EQ(log.count("Animation exit"), 1);
}

TEST_F(decorations, the_sky_follows_the_stored_environment) {
    struct row {
        int stored; // -1: absent
        const char* sky;
        const char* line;
    };
    // A missing key behaves like 0 and gives the day sky, 1 gives snow, and 7 stands for a value
    // outside those two, which ends at night.
    for (const row r : {row{-1, "Day", "Day_material"}, row{1, "Snow", "Snow_material"},
                        row{0, "Day", "Day_material"}, row{7, "Night", "Night_material"}}) {
        // Removes the previous row's value, and the -1 row relies on the key being absent since it
        // stores nothing.
        store.delete_all();
        if (r.stored >= 0) store.set_int("SelectedEnvIndex", r.stored);
        engine::scene_object& o = w.create_object("Sky");
        auto& sky = o.add_component<Skybox_Handler>();
        sky.SkyBox_Day = std::make_shared<engine::material>("Day");
        sky.SkyBox_Snow = std::make_shared<engine::material>("Snow");
        sky.SkyBox_Night = std::make_shared<engine::material>("Night");
        engine::log_capture log;
        w.step(0.1f);
        ASSERT_NE(engine::render_settings::skybox(), nullptr);
        EXPECT_EQ(engine::render_settings::skybox()->name(), r.sky) << r.stored;
        EXPECT_TRUE(log.contains(r.line)) << r.stored;
        // Without this the handlers of earlier rows would live on in the same world beside the new
        // one.
        w.destroy(o);
    }
}

TEST_F(decorations, the_colour_picker_builds_its_strip_and_its_pick_reads_the_nearest_edge_of_the_picture) {
    // Every pixel encodes its own position, red as x / 100 and green as y / 50, so a picked colour
    // tells which pixel was read.
    auto picture = std::make_shared<engine::texture>("Palette", 100, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            picture->set_pixel(x, y, {static_cast<float>(x) / 100, static_cast<float>(y) / 50, 0, 1});
    engine::scene_object& o = w.create_object("Picker");
    // The object stays inactive while the fields are filled, so that the code run on activation
    // finds the picture already assigned.
    o.set_active(false);
    auto& picker = o.add_component<ColorPicker>();
    picker.colorPicker = picture;
    picker.showPicker = true;
    o.set_active(true);
    ASSERT_NE(picker.saturationTexture, nullptr);
    // The strip is 20 pixels wide and as high as the picture. Its brightness rises with the row: 0
    // at row 0 and 25 / 50 = 0.5 at row 25.
    EXPECT_EQ(picker.saturationTexture->width(), 20);
    EXPECT_EQ(picker.saturationTexture->height(), 50);
    EXPECT_FLOAT_EQ(picker.saturationTexture->pixel(5, 0).r, 0);
    EXPECT_FLOAT_EQ(picker.saturationTexture->pixel(19, 25).g, 0.5f);
    EXPECT_EQ(picture->apply_count(), 1);

    engine::input_state& in = engine::input_state::current();
    // The picture's left edge is at 1920 - 100 = 1820, so the mouse is 10.7 pixels into it. That
    // falls in column 10, whose red is 10 / 100 = 0.10.
    in.set_mouse_position({1830.7f, 40}); // over the picture at the bottom-right corner of a 1920 x 1080 screen
    in.press(engine::key_code::mouse0);
    w.step(0.1f);
    EXPECT_EQ(picker.positionLeft, 1820);
    EXPECT_EQ(picker.positionTop, 1030);
    EXPECT_TRUE(picker.clickDown);
    // y = 40 + 1030 - 1080 = -10, read as the bottom row
    EXPECT_FLOAT_EQ(picker.setColor.r, 0.10f);
    EXPECT_FLOAT_EQ(picker.setColor.g, 0);
    EXPECT_EQ(picker.lastSetColor, picker.setColor);
    // Released and pressed again so that the next step sees a new press, this time at x = 100, far
    // left of the picture's edge at 1820. The colour is cleared first so that an unwanted pick
    // would show.
    in.release(engine::key_code::mouse0);
    in.set_mouse_position({100, 40});
    in.press(engine::key_code::mouse0);
    picker.setColor = {};
    w.step(0.1f);
    EXPECT_EQ(picker.setColor, engine::colour{}) << "a press outside the picture picks nothing";
}

TEST_F(decorations, the_store_buttons_open_their_pages_with_or_without_the_first_person_menu) {
    engine::application& app = engine::application::current();
    // The application object is shared by the whole process and may already hold addresses, so the
    // checks count and index from here.
    const std::size_t before = app.opened_addresses().size();
    engine::scene_object& rate = w.create_object("RateUs");
    auto& rate_button = rate.add_component<engine::ui_button>();
    rate.add_component<RateUsButtonHandler>();
    engine::scene_object& more = w.create_object("MoreGames");
    auto& more_button = more.add_component<engine::ui_button>();
    more.add_component<MoreGamesButtonHandler>().MoreGamesLink = "https://example.org/more";
    // One step lets the handlers start before their buttons are clicked.
    w.step(0.1f);
    // Secures the premise of the first half: with no menu instance the handlers must still open
    // their pages, just without the menu's sound.
    ASSERT_EQ(MainMenuHandler::Instance.get(), nullptr);
    EXPECT_TRUE(rate_button.click());
    EXPECT_TRUE(more_button.click());
    ASSERT_EQ(app.opened_addresses().size(), before + 2);
    EXPECT_EQ(app.opened_addresses()[before], "https://play.google.com/store/apps/details?id=" + app.identifier());
    EXPECT_EQ(app.opened_addresses()[before + 1], "https://example.org/more");

    services::sound_player& sounds = services::sound_player::install(store);
    // Registers a clip under the name the listener below counts, as the player installed for this
    // test needs something to play.
    sounds.clips().add("ButtonClick", 0.2f);
    int clicks = 0;
    sounds.on_sound_played.add([&](services::sound_kind, std::string_view name) { clicks += name == "ButtonClick"; });
    // No step follows before the click, so the menu's Instance has to be set as soon as the
    // component is added.
    w.create_object("MainMenu").add_component<MainMenuHandler>();
    rate_button.click();
    EXPECT_EQ(clicks, 1) << "the menu's button sound plays where the menu exists";
}

TEST_F(decorations, a_second_music_component_destroys_itself_and_the_nitro_stop_only_stops_the_nitro) {
    auto make = [this](const char* name) -> SoundsManager& {
        engine::scene_object& o = w.create_object(name);
        auto& m = o.add_component<SoundsManager>();
        m.SourceAudio_sounds = o.add_component<engine::audio_source>();
        m.SourceAudio_music = o.add_component<engine::audio_source>();
        return m;
    };
    SoundsManager& first = make("Sounds");
    // The first copy gets a frame to itself, so it holds Instance() before the second one exists.
    w.step(0.1f);
    // Kept as a handle and not as a reference, because the component is gone after the next step
    // and a handle can be asked whether it is empty.
    const engine::handle<SoundsManager> second(make("Sounds (again)"));
    w.step(0.1f);
    EXPECT_TRUE(second.empty()) << "the second copy destroyed itself";
    EXPECT_EQ(SoundsManager::Instance(), &first);

    store.set_float("SoundsVolume", 0.25f);
    // With one background clip in the list, whatever Init() picks has to be "Menu".
    first.MainMenuBGs = {std::make_shared<engine::audio_clip>("Menu", 60)};
    first.Init();
    EXPECT_FLOAT_EQ(first.SourceAudio_sounds->volume(), 0.25f);
    // A sounds volume is the one value stored here; the music source must read 1 and not take over
    // the 0.25.
    EXPECT_FLOAT_EQ(first.SourceAudio_music->volume(), 1);
    EXPECT_EQ(first.SourceAudio_music->clip()->name(), "Menu");
    first.NITRO = std::make_shared<engine::audio_clip>("Nitro", 3);
    first.ButtonClip = std::make_shared<engine::audio_clip>("Click", 3);
    first.PlayButtonSound();
    // Button and nitro clips share the sounds source, so a plain stop would cut off the click. The
    // call has to check which clip is set: "Click" plays on, while "Nitro" is stopped below.
    first.StopNitroSound();
    EXPECT_TRUE(first.SourceAudio_sounds->is_playing());
    first.PlayNitroSound();
    first.StopNitroSound();
    EXPECT_FALSE(first.SourceAudio_sounds->is_playing());
}

} // namespace
