/*
 * Adds the moving and clickable extras of two menus to a world that already has its canvas. The
 * vehicle menu gets top-level objects for the clouds, the car and the music, canvas children for
 * the intro and the paint picker, and further components on the manager. The first-person menu
 * gets the river and two buttons. The code here creates objects and sets fields; motion and click
 * handling are left to the attached components.
 */
#include "content/parts/menu_decorations.h"

#include <memory>
#include <string>

#include "content/parts/scene_objects.h"
#include "content/ui/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "missions/RotateWheels.h"
#include "shell/AnimateMaterial.h"
#include "shell/ButtonsAnimator.h"
#include "shell/ColorPicker.h"
#include "shell/ControlsUIManager.h"
#include "shell/FadeOut.h"
#include "shell/MoreGamesButtonHandler.h"
#include "shell/RateUsButtonHandler.h"
#include "shell/Rotate.h"
#include "shell/SoundsManager.h"
#include "shell/TestCompression.h"
#include "shell/TextureMove.h"
#include "shell/audiosouce.h"

namespace content {
namespace {

// The clouds drift a thousandth of their texture a frame; the river flows a tenth of its texture a second.
constexpr float cloud_drift = 0.001f;
constexpr float river_flow = 0.1f;
constexpr float wheel_turn = 360; // degrees per second
constexpr int palette_size = 128;  // pixels per side of the paint picker
constexpr float intro_seconds = 1; // the buttons' intro animation

// Makes a new material on each call, so the clouds, the river and the car have their own and
// scrolling one cannot move another.
engine::mesh_renderer& painted(engine::scene_object& o, std::string material) {
    auto& r = o.add_component<engine::mesh_renderer>();
    r.set_shared_material(std::make_shared<engine::material>(std::move(material)));
    return r;
}

std::shared_ptr<engine::audio_clip> clip(const char* name, float seconds) {
    return std::make_shared<engine::audio_clip>(name, seconds);
}

// The paint shades the picker offers: hue across, brightness up.
std::shared_ptr<engine::texture> palette() {
    auto t = std::make_shared<engine::texture>("PaintPalette", palette_size, palette_size);
    for (int y = 0; y < palette_size; ++y)
        for (int x = 0; x < palette_size; ++x) {
            // Both run from 0 to 127/128, so row 0 is black and the top row stops just short of
            // full brightness. Pixel (64, 64) has u = v = 0.5 and comes out grey, 0.25 in each of
            // red, green and blue.
            const float u = static_cast<float>(x) / palette_size, v = static_cast<float>(y) / palette_size;
            t->set_pixel(x, y, {v * u, v * (1 - u), v * 0.5f, 1});
        }
    return t;
}

engine::animator_controller intro_animation() {
    engine::animator_controller ctl;
    ctl.name = "Menu Intro";
    engine::animator_layer_def base;
    base.name = "Base";
    base.weight = 1;
    engine::animator_state_def play;
    play.name = "Intro";
    play.length = intro_seconds;
    play.loop = false;
    // Both events fall at the end of the clip, with the one that switches the whole object off
    // listed last. They name methods as text, so renaming a method on the intro's components has
    // to be matched here.
    play.events = {{intro_seconds, "SetActiveAnimator", {}}, {intro_seconds, "DeactiveSelf", {}}};
    base.states = {play};
    ctl.layers = {std::move(base)};
    return ctl;
}

void add_show_car(engine::world& w) {
    engine::scene_object& car = make_object(w, nullptr, "ShowCar");
    painted(car, "ShowCarPaint");
    car.add_component<Rotate>();
    for (int i = 0; i < 4; ++i) {
        // A child of the car, so the wheel follows the body's turning while it spins about its own
        // x axis, one full turn a second.
        engine::scene_object& wheel = make_object(w, &car, numbered("ShowCarWheel", i));
        wheel.add_component<RotateWheels>().Speed = {wheel_turn, 0, 0};
    }
}

void add_music(engine::world& w) {
    engine::scene_object& o = make_object(w, nullptr, "SoundsManager");
    auto& music = o.add_component<SoundsManager>();
    // Two sources sit on the same object, so each is kept by the reference add_component returns;
    // a lookup by type could not tell them apart.
    music.SourceAudio_sounds = o.add_component<engine::audio_source>();
    music.SourceAudio_music = o.add_component<engine::audio_source>();
    music.ButtonClip = clip("ButtonClick", 0.2f);
    music.NITRO = clip("Nitro", 2);
    music.MainMenuBGs = {clip("MainMenu", 90)};
    music.InGameBGs = {clip("GamePlay", 120)};
}

} // namespace

void add_vehicle_menu_decorations(engine::world& w, engine::scene_object& canvas, engine::scene_object& manager) {
    engine::scene_object& sky = make_object(w, nullptr, "MenuClouds");
    painted(sky, "MenuClouds");
    auto& drift = sky.add_component<AnimateMaterial>();
    drift.xSpeed = cloud_drift;
    drift.ySpeed = 0;
    add_show_car(w);
    add_music(w);
    // The buttons' intro: one play of its clip, whose end switches the animator and then the intro off.
    engine::scene_object& intro = ui_kit::make_object(w, &canvas, "MenuIntro");
    intro.add_component<engine::animator>().set_controller(intro_animation());
    intro.add_component<ButtonsAnimator>();
    intro.add_component<FadeOut>();
    engine::scene_object& paint = ui_kit::make_object(w, &canvas, "PaintPicker");
    // Off while the picker is added and given its palette, so that it does not wake with the
    // texture unset; it ends up switched on.
    paint.set_active(false);
    paint.add_component<ColorPicker>().colorPicker = palette();
    paint.set_active(true);
    manager.add_component<ControlsUIManager>();
    manager.add_component<TestCompression>();
    manager.add_component<audiosouce>();
}

void add_first_person_menu_decorations(engine::world& w, engine::scene_object& canvas) {
    engine::scene_object& river = make_object(w, nullptr, "MenuRiver");
    painted(river, "MenuRiver");
    river.add_component<TextureMove>().scrollSpeed = river_flow;
    // The handlers sit on the buttons' own objects, and no click is bound to them here.
    ui_kit::make_button(w, &canvas, "FPRateUsButton").object().add_component<RateUsButtonHandler>();
    ui_kit::make_button(w, &canvas, "FPMoreGamesButton").object().add_component<MoreGamesButtonHandler>().MoreGamesLink =
        more_games_link;
}

} // namespace content
