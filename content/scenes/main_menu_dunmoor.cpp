#include "content/scenes/main_menu_dunmoor.h"

#include <array>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_scrollbar.h"
#include "engine/ui/ui_text.h"
#include "shell/SceneLoader.h"
#include "shell/Shop_fieldless.h"
#include "shell/SliderMenu.h"
#include "shell/level_slide.h"
#include "shell/modeanimator.h"
#include "shell/modeselction.h"
#include "shell/panel_switch.h"
#include "shell/shop.h"

namespace content {
namespace {

// The carousel of every level panel (canvas units; factors per frame).
struct carousel_data {
    int slides_in_view = 3;
    engine::vec2 slide_size{420, 240};
    engine::vec4 slide_margin{20, 0, 20, 0};
    float magnet_transition = 0.2f;
    float button_transition = 0.2f;
    engine::vec2 side_scale{0.8f, 0.8f};
    float scale_transition = 0.25f;
    engine::colour side_colour{0.6f, 0.6f, 0.6f, 1};
    engine::vec2 button_size{120, 120};
    engine::vec4 previous_margin{0, 0, 40, 40};
    engine::vec4 next_margin{40, 40, 0, 0};
    engine::vec2 reference_resolution{1920, 1080};
};
constexpr carousel_data carousel{};

constexpr bool loading_instant = true; // the level panels' loaders switch as soon as the scene is ready

engine::scene_object& ui(engine::world& w, const std::string& name, engine::scene_object* parent, bool active = true) {
    engine::scene_object& o = w.create_object(name, parent);
    o.add_component<engine::rect_transform>();
    o.set_active(active);
    return o;
}

engine::ui_button& button(engine::world& w, const std::string& name, engine::scene_object& parent) {
    engine::scene_object& o = ui(w, name, &parent);
    o.add_component<engine::ui_image>();
    return o.add_component<engine::ui_button>();
}

struct level_panel {
    engine::scene_object* root;
    SliderMenu* carousel;
};

level_panel build_level_panel(engine::world& w, const menu_mode& m, engine::scene_object& mode_panel) {
    const std::string name(m.name);
    engine::scene_object& root = w.create_object(level_panel_name(m.name));
    root.set_active(false);
    root.add_component<engine::rect_transform>();
    auto& canvas = root.add_component<engine::canvas>();
    auto& scaler = root.add_component<engine::canvas_scaler>();
    scaler.set_scale_mode(engine::scale_mode::with_screen_size);
    scaler.set_reference_resolution(carousel.reference_resolution);
    auto& menu = root.add_component<SliderMenu>();

    engine::scene_object& scroll = ui(w, "Scroll_" + name, &root);
    auto& view = scroll.add_component<engine::ui_scroll_view>();
    engine::scene_object& content = ui(w, "Content_" + name, &scroll);
    view.set_content(content.get_component<engine::rect_transform>());

    engine::scene_object& vertical = ui(w, "VerticalScrollbar_" + name, &root);
    auto& vertical_bar = vertical.add_component<engine::ui_scrollbar>();
    vertical_bar.set_size(1.0f / static_cast<float>(m.slides));
    engine::scene_object& horizontal = ui(w, "HorizontalScrollbar_" + name, &root, false);
    auto& horizontal_bar = horizontal.add_component<engine::ui_scrollbar>();

    // The mode's loading panel: every slide of the mode loads through it.
    engine::scene_object& loading = ui(w, loading_panel_name(m.name), &root, false);
    loading.add_component<engine::ui_image>();
    auto& loader = loading.add_component<SceneLoader>();
    loader.InstantLoad = loading_instant;
    engine::scene_object& bar = ui(w, "LoadingBar", &loading);
    auto& fill = bar.add_component<engine::ui_image>();
    fill.set_fill_method(engine::fill_method::horizontal);
    fill.set_fill_amount(0);
    engine::scene_object& percent = ui(w, "LoadingText", &loading);
    auto& text = percent.add_component<engine::ui_text>("0%");
    loader.loadingBar_I = fill;
    loader.loadingValue_T = text;
    loader.sceneName_s = std::string(m.scene);

    for (int i = 0; i < m.slides; ++i) {
        engine::scene_object& slide = ui(w, level_slide_name(m.name, i), &content);
        slide.get_component<engine::rect_transform>()->set_size(carousel.slide_size);
        slide.add_component<engine::ui_image>();
        auto& press = slide.add_component<engine::ui_button>();
        press.set_interactable(false);
        auto& play = slide.add_component<level_slide>();
        play.level_key = std::string(m.level_key);
        play.level = i;
        play.scene_name = std::string(m.scene);
        play.loading_panel = loading;
        press.on_click().bind(play, "Play");

        ui(w, "Thumbnail", &slide).add_component<engine::ui_image>();
        ui(w, "Number", &slide).add_component<engine::ui_text>("Level " + std::to_string(i + 1));
        ui(w, "Locked", &slide).add_component<engine::ui_image>(); // the slide's third child: its locked look
        engine::scene_object& lock = ui(w, "SlideLock_" + name + "_" + std::to_string(i), &slide);
        lock.add_component<engine::ui_image>();

        menu.Slides.emplace_back(slide);
        menu.Slide_Locks.emplace_back(lock);
    }

    engine::ui_button& previous = button(w, "PreviousButton_" + name, root);
    previous.object().get_component<engine::rect_transform>()->set_size(carousel.button_size);
    previous.on_click().bind(menu, "PreviousButton");
    engine::ui_button& next = button(w, "NextButton_" + name, root);
    next.object().get_component<engine::rect_transform>()->set_size(carousel.button_size);
    next.on_click().bind(menu, "NextButton");

    engine::ui_button& back = button(w, "LevelBack_" + name, root);
    auto& back_switch = back.object().add_component<panel_switch>();
    back_switch.hide.emplace_back(root);
    back_switch.show.emplace_back(mode_panel);
    back.on_click().bind(back_switch, "Switch");

    menu.SliderMenuCanvas = canvas;
    menu.ScrollObject = scroll;
    menu.SlidesContent = content;
    menu.ScrollType = scrolltype::Vertical;
    menu.ShowVerticalScrollbar = true;
    menu.VerticalScrollbar = vertical_bar;
    menu.HorizontalScrollbar = horizontal_bar;
    menu.PreviousButtonObject = previous.object();
    menu.PreviousButtonImage = engine::make_sprite("ArrowUp");
    menu.PreviousButtonMargin = carousel.previous_margin;
    menu.NextButtonObject = next.object();
    menu.NextButtonImage = engine::make_sprite("ArrowDown");
    menu.NextButtonMargin = carousel.next_margin;
    menu.ButtonTransition = carousel.button_transition;
    menu.SliderMagnet = true;
    menu.MagnetTransition = carousel.magnet_transition;
    menu.SlidesInView = carousel.slides_in_view;
    menu.SlideSize = carousel.slide_size;
    menu.SlideMargin = carousel.slide_margin;
    menu.PreviousScaleAnimation = menu.NextScaleAnimation = menu.ActiveScaleAnimation = true;
    menu.PreviousScale = menu.NextScale = carousel.side_scale;
    menu.PreviousScaleTransition = menu.NextScaleTransition = menu.ActiveScaleTransition = carousel.scale_transition;
    menu.PreviousRotation = menu.ActiveRotation = menu.NextRotation = engine::vec3{0, 0, 0};
    menu.PreviousColor = menu.NextColor = carousel.side_colour;
    menu.ActiveColor = engine::colour::white();
    return {&root, &menu};
}

} // namespace

std::span<const menu_mode> menu_modes() { return vehicle_modes; }

const menu_mode* find_menu_mode(std::string_view name) {
    for (const menu_mode& m : vehicle_modes)
        if (m.name == name) return &m;
    return nullptr;
}

std::string mode_card_name(std::string_view mode) { return "ModeCard_" + std::string(mode); }
std::string level_panel_name(std::string_view mode) { return "LevelPanel_" + std::string(mode); }
std::string level_slide_name(std::string_view mode, int level) {
    return "LevelSlide_" + std::string(mode) + "_" + std::to_string(level);
}
std::string loading_panel_name(std::string_view mode) { return "LoadingPanel_" + std::string(mode); }

void build_main_menu_dunmoor(engine::world& w) {
    w.create_object("EventSystem").add_component<engine::event_system>();

    engine::scene_object& canvas = w.create_object("MenuCanvas");
    canvas.add_component<engine::rect_transform>();
    canvas.add_component<engine::canvas>();
    auto& scaler = canvas.add_component<engine::canvas_scaler>();
    scaler.set_scale_mode(engine::scale_mode::with_screen_size);
    scaler.set_reference_resolution(carousel.reference_resolution);

    engine::scene_object& manager = ui(w, "MenuManager", &canvas);
    auto& picker = manager.add_component<modeselction>();
    auto& animations = manager.add_component<modeanimator>();
    auto& store = manager.add_component<shop>();
    manager.add_component<Shop>();

    engine::scene_object& mode_panel = ui(w, "ModeSelectionPanel", &canvas);
    engine::scene_object& video_loading = ui(w, "VideoLoadingPanel", &canvas, false);
    video_loading.add_component<engine::ui_image>();
    picker.Loading_Screen_Panel = video_loading;

    const std::array<engine::handle<engine::scene_object>*, 7> glows{
        &picker.Mode_Glow_Image_01, &picker.Mode_Glow_Image_02, &picker.Mode_Glow_Image_03, &picker.Mode_Glow_Image_04,
        &picker.Mode_Glow_Image_05, &picker.Mode_Glow_Image_06, &picker.Mode_Glow_Image_07};
    const std::array<engine::handle<engine::scene_object>*, 7> card_animations{
        &animations.mode1, &animations.mode2, &animations.mode3, &animations.mode4,
        &animations.mode5, &animations.mode6, &animations.mode7};

    for (const menu_mode& m : vehicle_modes) {
        const std::string name(m.name);
        const auto index = static_cast<std::size_t>(m.card);
        const level_panel panel = build_level_panel(w, m, mode_panel);

        engine::ui_button& card = button(w, mode_card_name(m.name), mode_panel);
        card.set_interactable(false); // locked until the picker opens it
        engine::scene_object& card_object = card.object();
        card_object.add_component<engine::animator>().set_enabled(false);
        auto& open = card_object.add_component<panel_switch>();
        open.hide.emplace_back(mode_panel);
        open.show.emplace_back(*panel.root);
        card.on_click().bind(picker, "Set_Current_Mode", m.card);
        card.on_click().bind(animations, "mode_select", m.card + 1);
        card.on_click().bind(open, "Switch");
        card.on_click().bind(*panel.carousel, "Rese_ui");

        engine::scene_object& lock = ui(w, "ModeLock_" + name, &card_object);
        lock.add_component<engine::ui_image>();
        engine::scene_object& glow = ui(w, "ModeGlow_" + std::to_string(m.card + 1), &card_object);
        glow.add_component<engine::ui_image>();
        engine::ui_button& video = button(w, "WatchVideo_" + name, card_object);
        video.on_click().bind(picker, "OnPress_WatchVideoReward");

        picker.All_Game_Modes.emplace_back(card_object);
        picker.All_Game_Modes_Locks.emplace_back(lock);
        picker.Video_Ad_Buttons.emplace_back(video.object());
        *glows[index] = glow;
        *card_animations[index] = card_object;
    }

    engine::ui_button& unlock = button(w, "ModeUnlockButton", mode_panel);
    unlock.on_click().bind(picker, "Mode_Unlock");
    picker.Mode_Unlock_Button = unlock.object();
    button(w, "MoreGamesButton", mode_panel).on_click().bind(store, "moregames");
    button(w, "RateUsButton", mode_panel).on_click().bind(store, "rateus");
}

} // namespace content
