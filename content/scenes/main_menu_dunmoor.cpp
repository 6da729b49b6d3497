/*
 * Builds the vehicle-mode menu: one canvas with a card per mode, and for each mode a separate
 * level panel with a carousel of level slides. A press on a card tells the picker and the
 * animations which mode was chosen, swaps the card panel for that mode's level panel and calls the
 * carousel's Rese_ui; a press on a slide plays its level through the mode's shared loading panel.
 * The mode table drives both the cards and the panels, and the name functions give these objects
 * the names by which they can be found.
 */
#include "content/scenes/main_menu_dunmoor.h"

#include <array>
#include <string>
#include <vector>

#include "content/parts/menu_decorations.h"
#include "content/parts/menu_rewards.h"
#include "content/parts/scene_objects.h"
#include "content/ui/ui_kit.h"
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

using ui_kit::make_button;
using ui_kit::make_image;
using ui_kit::make_object;
using ui_kit::make_text;

// What the builder hands back for wiring a card: the root that the card's press shows, and the
// carousel that receives Rese_ui. The struct owns neither of them.
struct level_panel {
    engine::scene_object* root;
    SliderMenu* carousel;
};

// A canvas that scales with the screen from the carousel's reference resolution.
void make_scaled_canvas(engine::scene_object& o) {
    // The menu canvas and every level panel's canvas come through here, so all of them scale from
    // the same 1920 by 1080.
    auto& scaler = o.add_component<engine::canvas_scaler>();
    scaler.set_scale_mode(engine::scale_mode::with_screen_size);
    scaler.set_reference_resolution(carousel.reference_resolution);
}

// One mode's level panel: its canvas and carousel, the scroll view with the slides' content, its scrollbars, its
// loading panel, a slide per level and the carousel's buttons.
class level_panel_builder {
public:
    level_panel_builder(engine::world& w, const menu_mode& m) : w_(w), m_(m), name_(m.name) {}

    // The order matters: add_scroll sets content_, under which add_slide puts the slides, and the
    // loading panel must exist before the slides that refer to it. The root has no parent and its
    // own canvas, so hiding the card panel does not hide it; it starts switched off until a card
    // shows it.
    level_panel build(engine::scene_object& mode_panel) {
        engine::scene_object& root = make_object(w_, nullptr, level_panel_name(m_.name), false);
        auto& canvas = root.add_component<engine::canvas>();
        make_scaled_canvas(root);
        auto& menu = root.add_component<SliderMenu>();
        add_scroll(root, menu);
        engine::scene_object& loading = add_loading_panel(root);
        for (int i = 0; i < m_.slides; ++i) add_slide(i, loading, menu);
        add_buttons(root, mode_panel, menu);
        menu.SliderMenuCanvas = canvas;
        set_carousel(menu);
        return {&root, &menu};
    }

private:
    // The scroll view holding the slides and the two scrollbars (the horizontal one off: the carousel scrolls
    // vertically).
    void add_scroll(engine::scene_object& root, SliderMenu& menu) {
        engine::scene_object& scroll = make_object(w_, &root, "Scroll_" + name_);
        auto& view = scroll.add_component<engine::ui_scroll_view>();
        engine::scene_object& content = make_object(w_, &scroll, "Content_" + name_);
        view.set_content(content.get_component<engine::rect_transform>());
        engine::scene_object& vertical = make_object(w_, &root, "VerticalScrollbar_" + name_);
        auto& vertical_bar = vertical.add_component<engine::ui_scrollbar>();
        // The size is one slide's share of the whole list: 20 slides give 0.05. The slide count is
        // the divisor, so a mode needs at least one slide.
        vertical_bar.set_size(1.0f / static_cast<float>(m_.slides));
        engine::scene_object& horizontal = make_object(w_, &root, "HorizontalScrollbar_" + name_, false);
        menu.ScrollObject = scroll;
        menu.SlidesContent = content;
        menu.VerticalScrollbar = vertical_bar;
        // The horizontal bar is switched off but still handed over, so that the carousel's field
        // for it is filled.
        menu.HorizontalScrollbar = horizontal.add_component<engine::ui_scrollbar>();
        content_ = &content;
    }

    // The mode's loading panel: every slide of the mode loads through it.
    engine::scene_object& add_loading_panel(engine::scene_object& root) {
        SceneLoader& loader = ui_kit::make_loading_panel(
            w_, &root, loading_panel_name(m_.name),
            {.instant = loading_instant, .value_name = "LoadingText", .bar_fill = engine::fill_method::horizontal});
        // Every slide of a mode names this same scene; what differs between the slides is the
        // level number they carry.
        loader.sceneName_s = std::string(m_.scene);
        return loader.object();
    }

    // A level slide: locked until the carousel opens it; its press stores the level and loads the mode's scene.
    void add_slide(int i, engine::scene_object& loading, SliderMenu& menu) {
        engine::scene_object& slide = make_object(w_, content_, level_slide_name(m_.name, i));
        slide.get_component<engine::rect_transform>()->set_size(carousel.slide_size);
        slide.add_component<engine::ui_image>();
        auto& press = slide.add_component<engine::ui_button>();
        press.set_interactable(false);
        auto& play = slide.add_component<level_slide>();
        play.level_key = std::string(m_.level_key);
        // Levels count from zero here while the label adds one: the first slide carries level 0
        // and reads "Level 1".
        play.level = i;
        play.scene_name = std::string(m_.scene);
        play.loading_panel = loading;
        press.on_click().bind(play, "Play");

        // The children are made in the order thumbnail, number, locked look, lock. A new child
        // made before "Locked" would push it out of third place, so additions belong after it.
        make_image(w_, &slide, "Thumbnail");
        make_text(w_, &slide, "Number", "Level " + std::to_string(i + 1));
        make_image(w_, &slide, "Locked"); // the slide's third child: its locked look
        engine::scene_object& lock = make_image(w_, &slide, numbered("SlideLock_" + name_, i)).object();
        // Both lists grow together, so the same index gives a slide and its lock.
        menu.Slides.emplace_back(slide);
        menu.Slide_Locks.emplace_back(lock);
    }

    // Previous and next step the carousel; back returns to the mode cards.
    void add_buttons(engine::scene_object& root, engine::scene_object& mode_panel, SliderMenu& menu) {
        engine::ui_button& previous = make_button(w_, &root, "PreviousButton_" + name_, menu, "PreviousButton");
        previous.object().get_component<engine::rect_transform>()->set_size(carousel.button_size);
        engine::ui_button& next = make_button(w_, &root, "NextButton_" + name_, menu, "NextButton");
        next.object().get_component<engine::rect_transform>()->set_size(carousel.button_size);
        // The reverse of the card's panel_switch: it hides this root and shows the card panel
        // again.
        ui_kit::switches(make_button(w_, &root, "LevelBack_" + name_), {&root}, {&mode_panel});
        menu.PreviousButtonObject = previous.object();
        menu.NextButtonObject = next.object();
    }

    // The carousel's look and motion.
    static void set_carousel(SliderMenu& menu) {
        menu.ScrollType = scrolltype::Vertical;
        menu.ShowVerticalScrollbar = true;
        // The carousel runs vertically, so previous points up and next points down.
        menu.PreviousButtonImage = engine::make_sprite("ArrowUp");
        menu.PreviousButtonMargin = carousel.previous_margin;
        menu.NextButtonImage = engine::make_sprite("ArrowDown");
        menu.NextButtonMargin = carousel.next_margin;
        menu.ButtonTransition = carousel.button_transition;
        menu.SliderMagnet = true;
        menu.MagnetTransition = carousel.magnet_transition;
        menu.SlidesInView = carousel.slides_in_view;
        menu.SlideSize = carousel.slide_size;
        menu.SlideMargin = carousel.slide_margin;
        menu.PreviousScaleAnimation = menu.NextScaleAnimation = menu.ActiveScaleAnimation = true;
        // At a scale of 0.8, a neighbour of the active slide measures 336 by 192 instead of 420 by
        // 240.
        menu.PreviousScale = menu.NextScale = carousel.side_scale;
        menu.PreviousScaleTransition = menu.NextScaleTransition = menu.ActiveScaleTransition =
            carousel.scale_transition;
        menu.PreviousRotation = menu.ActiveRotation = menu.NextRotation = engine::vec3{0, 0, 0};
        menu.PreviousColor = menu.NextColor = carousel.side_colour;
        menu.ActiveColor = engine::colour::white();
    }

    engine::world& w_;
    // Held by reference, so the mode must outlive the builder; the menu passes entries of the
    // vehicle_modes table.
    const menu_mode& m_;
    std::string name_;
    engine::scene_object* content_ = nullptr; // the scroll view's content: the slides' parent
};

} // namespace

// A view of the table itself, without a copy, in the same order in which the cards are built.
std::span<const menu_mode> menu_modes() { return vehicle_modes; }

const menu_mode* find_menu_mode(std::string_view name) {
    // The loop variable is a reference, so the returned pointer leads into the table and not to a
    // local copy. The name must match exactly; callers have to expect null for an unknown one.
    for (const menu_mode& m : vehicle_modes)
        if (m.name == name) return &m;
    return nullptr;
}

std::string mode_card_name(std::string_view mode) { return "ModeCard_" + std::string(mode); }
std::string level_panel_name(std::string_view mode) { return "LevelPanel_" + std::string(mode); }
std::string level_slide_name(std::string_view mode, int level) {
    return numbered("LevelSlide_" + std::string(mode), level);
}
std::string loading_panel_name(std::string_view mode) { return "LoadingPanel_" + std::string(mode); }

void build_main_menu_dunmoor(engine::world& w) {
    using ui_kit::make_object;
    w.create_object("EventSystem").add_component<engine::event_system>();

    engine::scene_object& canvas = make_object(w, nullptr, "MenuCanvas");
    canvas.add_component<engine::canvas>();
    make_scaled_canvas(canvas);

    engine::scene_object& manager = make_object(w, &canvas, "MenuManager");
    auto& picker = manager.add_component<modeselction>();
    auto& animations = manager.add_component<modeanimator>();
    auto& store = manager.add_component<shop>();
    // `Shop` and `shop` are two different types whose names differ only in case. The buttons below
    // call the lowercase one through `store`; this one is only attached.
    manager.add_component<Shop>();

    // Made before the loop because every level panel's back button needs it as its target.
    engine::scene_object& mode_panel = make_object(w, &canvas, "ModeSelectionPanel");
    picker.Loading_Screen_Panel = make_image(w, &canvas, "VideoLoadingPanel", false).object();

    // The picker and the animations keep seven separate fields instead of a list. These arrays of
    // pointers to the fields let a card number select one, so each mode's number must lie between
    // 0 and 6 and be unique: a repeated number would replace the earlier mode's glow and card.
    const std::array<engine::handle<engine::scene_object>*, 7> glows{
        &picker.Mode_Glow_Image_01, &picker.Mode_Glow_Image_02, &picker.Mode_Glow_Image_03, &picker.Mode_Glow_Image_04,
        &picker.Mode_Glow_Image_05, &picker.Mode_Glow_Image_06, &picker.Mode_Glow_Image_07};
    const std::array<engine::handle<engine::scene_object>*, 7> card_animations{
        &animations.mode1, &animations.mode2, &animations.mode3, &animations.mode4,
        &animations.mode5, &animations.mode6, &animations.mode7};

    for (const menu_mode& m : vehicle_modes) {
        const std::string name(m.name);
        const auto index = static_cast<std::size_t>(m.card);
        // Built before the card, whose press needs both the panel's root and its carousel.
        const level_panel panel = level_panel_builder(w, m).build(mode_panel);

        engine::ui_button& card = make_button(w, &mode_panel, mode_card_name(m.name));
        card.set_interactable(false); // locked until the picker opens it
        engine::scene_object& card_object = card.object();
        card_object.add_component<engine::animator>().set_enabled(false);
        auto& open = card_object.add_component<panel_switch>();
        open.hide.emplace_back(mode_panel);
        open.show.emplace_back(*panel.root);
        // The picker counts modes from zero and the animations from one: card 0 sends 0 to
        // Set_Current_Mode and 1 to mode_select, which matches the field mode1. The mode is bound
        // first, and Rese_ui comes after the switch that shows the carousel's panel.
        card.on_click().bind(picker, "Set_Current_Mode", m.card);
        card.on_click().bind(animations, "mode_select", m.card + 1);
        card.on_click().bind(open, "Switch");
        card.on_click().bind(*panel.carousel, "Rese_ui");

        engine::scene_object& lock = make_image(w, &card_object, "ModeLock_" + name).object();
        engine::scene_object& glow = make_image(w, &card_object, numbered("ModeGlow", m.card + 1)).object();
        // Each card's video button calls the same picker method without an argument, so the call
        // itself does not say which card it came from.
        engine::ui_button& video =
            make_button(w, &card_object, "WatchVideo_" + name, picker, "OnPress_WatchVideoReward");

        // These three lists grow in table order, while the glow and animation fields are filled by
        // card number. The two numberings agree as long as the mode at position i of the table has
        // card i.
        picker.All_Game_Modes.emplace_back(card_object);
        picker.All_Game_Modes_Locks.emplace_back(lock);
        picker.Video_Ad_Buttons.emplace_back(video.object());
        *glows[index] = glow;
        *card_animations[index] = card_object;
    }

    picker.Mode_Unlock_Button = make_button(w, &mode_panel, "ModeUnlockButton", picker, "Mode_Unlock").object();
    make_button(w, &mode_panel, "MoreGamesButton", store, "moregames");
    make_button(w, &mode_panel, "RateUsButton", store, "rateus");
    // The rewards and decorations come last, when the manager already carries its four components
    // and the cards are in place.
    add_menu_rewards(w, canvas, manager);
    add_vehicle_menu_decorations(w, canvas, manager);
}

} // namespace content
