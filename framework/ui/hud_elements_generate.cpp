// HUDElements::GenerateHUD: the HUD hierarchy built in code, for a reference screen of 800 x 600.
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/colour.h"
#include "engine/math/quat.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/ui_outline.h"
#include "engine/ui/ui_shadow.h"
#include "engine/ui/vertical_layout_group.h"
#include "framework/core/values/layer_names.h"
#include "framework/ui/hud_elements.h"

namespace TarvikFPSRuntime::UI {

namespace {

// The canvas size the layout is worked out for; the sizes below count in its units.
constexpr engine::vec2 ReferenceResolution{800, 600};
constexpr float ReferencePixelsPerUnit = 100;
// Halfway between matching the width and matching the height; 1600 x 1200 doubles the layout
// either way.
constexpr float ScalerMatch = 0.5f;
constexpr int DragThreshold = 10;
constexpr engine::colour EffectColour = engine::colour::from_bytes(67, 67, 67, 128);
constexpr engine::vec2 TextShadowOffset{1.5f, -1.5f};
// The x offset is the mirror of the text's because Picture is used on rectangles turned about y:
// local left is right on the screen, so both shadows fall the same way.
constexpr engine::vec2 ImageShadowOffset{-1.5f, -1.5f};
constexpr engine::vec2 OutlineOffset{0.5f, 0.5f};
constexpr engine::vec2 MessageTextOutlineOffset{0.75f, 0.75f};

// Lower left and upper right corner as fractions of the parent rectangle, with (0, 0) at its lower
// left.
struct Anchors {
    engine::vec2 min;
    engine::vec2 max;
};

// An object with a UI rectangle: at local position zero, no rotation, pivot (0.5, 0.5) unless given, anchored
// position zero and size zero, so that its anchors alone place it.
engine::rect_transform& Rectangle(engine::world& w, std::string_view name, engine::scene_object& parent,
                                  Anchors anchors, engine::vec2 pivot = {0.5f, 0.5f}) {
    engine::scene_object& o = w.create_object(std::string(name), &parent);
    o.transform().set_local_position({});
    o.transform().set_local_rotation(engine::quat::identity());
    auto& r = o.add_component<engine::rect_transform>();
    r.set_anchor_lower_left(anchors.min);
    r.set_anchor_upper_right(anchors.max);
    r.set_pivot(pivot);
    r.set_anchored_position({});
    r.set_size({});
    return r;
}

// Gives the rectangle half a turn about its vertical axis, which shows a picture mirrored left to
// right. It stays in place because the turned rectangles keep the default pivot in their middle;
// with a pivot on the left edge it would swing out to the left.
void TurnAround(engine::rect_transform& r) {
    r.object().transform().set_local_rotation(engine::quat::euler({0, 180, 0}));
}

// Adds a shadow and an outline, both in the half-transparent grey; with the graphic's alpha in use
// they fade along with the picture or text they belong to.
void Effects(engine::scene_object& o, engine::vec2 shadowOffset, engine::vec2 outlineOffset) {
    auto& shadow = o.add_component<engine::ui_shadow>();
    shadow.set_effect_color(EffectColour);
    shadow.set_effect_distance(shadowOffset);
    shadow.set_use_graphic_alpha(true);
    auto& outline = o.add_component<engine::ui_outline>();
    outline.set_effect_color(EffectColour);
    outline.set_effect_distance(outlineOffset);
    outline.set_use_graphic_alpha(true);
}

// A picture with the shared image settings, a shadow and an outline.
engine::ui_image& Picture(engine::rect_transform& r) {
    auto& image = r.object().add_component<engine::ui_image>();
    image.set_sprite(nullptr);
    image.set_color(engine::colour::white());
    image.set_raycast_target(true);
    image.set_type(engine::image_type::simple);
    image.set_use_sprite_mesh(false);
    image.set_preserve_aspect(true);
    Effects(r.object(), ImageShadowOffset, OutlineOffset);
    return image;
}

// A plain tinted image (the weapon section's panel and its background).
engine::ui_image& Panel(engine::rect_transform& r, engine::colour tint) {
    auto& image = r.object().add_component<engine::ui_image>();
    image.set_sprite(nullptr);
    image.set_color(tint);
    image.set_raycast_target(true);
    return image;
}

// What differs between the HUD's texts; Text sets everything else alike apart from the outline
// offset.
struct Label {
    std::string_view text;
    engine::font_style style;
    int size;
    engine::text_anchor alignment;
};

// A text with the shared text settings, a shadow and an outline.
engine::ui_text& Text(engine::rect_transform& r, const Label& l, engine::vec2 outlineOffset = OutlineOffset) {
    auto& text = r.object().add_component<engine::ui_text>(std::string(l.text));
    text.set_font_style(l.style);
    text.set_font_size(l.size);
    text.set_alignment(l.alignment);
    text.set_line_spacing(1);
    text.set_rich_text(true);
    text.set_align_by_geometry(false);
    text.set_horizontal_overflow(engine::horizontal_overflow::wrap);
    text.set_vertical_overflow(engine::vertical_overflow::truncate);
    text.set_best_fit(true);
    // The given size is the upper limit: a label of size 21 shrinks as far as needed, down to 1,
    // to fit its rectangle.
    text.set_best_fit_sizes(1, l.size);
    text.set_color(engine::colour::white());
    text.set_raycast_target(true);
    Effects(r.object(), TextShadowOffset, outlineOffset);
    return text;
}

// Returns the object of a canvas already in the world, with its settings untouched; the set-up
// below is only for a canvas made here.
engine::scene_object& FindOrMakeCanvas(engine::world& w) {
    if (auto* found = w.find_object_of_type<engine::canvas>()) return found->object();
    engine::scene_object& o = w.create_object("Canvas");
    o.set_layer(LayerNames::NameToLayer("UI"));
    o.add_component<engine::rect_transform>();
    auto& canvas = o.add_component<engine::canvas>();
    canvas.set_render_mode(engine::render_mode::screen_overlay);
    canvas.set_pixel_perfect(false);
    canvas.set_sort_order(0);
    canvas.set_target_display(0);
    canvas.set_additional_shader_channels(0);
    auto& scaler = o.add_component<engine::canvas_scaler>();
    scaler.set_scale_mode(engine::scale_mode::with_screen_size);
    scaler.set_reference_resolution(ReferenceResolution);
    scaler.set_screen_match_mode(engine::screen_match_mode::match_width_or_height);
    scaler.set_match(ScalerMatch);
    scaler.set_reference_pixels_per_unit(ReferencePixelsPerUnit);
    auto& raycaster = o.add_component<engine::graphic_raycaster>();
    raycaster.set_ignore_reversed_graphics(true);
    raycaster.set_blocking_objects(engine::blocking_objects::none);
    return o;
}

// Checks before making one, so a scene's own event system keeps its settings and no second one is
// added.
void MakeEventSystemIfNone(engine::world& w) {
    if (w.find_object_of_type<engine::event_system>() != nullptr) return;
    engine::scene_object& o = w.create_object("Event System");
    auto& events = o.add_component<engine::event_system>();
    events.set_first_selected(nullptr);
    events.set_send_navigation_events(true);
    events.set_drag_threshold(DragThreshold);
    auto& module = o.add_component<engine::standalone_input_module>();
    module.set_horizontal_axis("Horizontal");
    module.set_vertical_axis("Vertical");
    module.set_submit_button("Submit");
    module.set_cancel_button("Cancel");
    module.set_input_actions_per_second(10);
    module.set_repeat_delay(0.5f);
    module.set_force_module_active(false);
}

} // namespace

// Builds from the outside in, since each rectangle is created under an object that must already
// exist. Anchors nest: a fraction refers to the direct parent, so moving a section moves its parts
// with it. The weapon and message widgets are stored in the handles that the update methods write
// through.
void HUDElements::GenerateHUD() {
    using engine::font_style;
    using engine::text_anchor;
    engine::world& w = engine::world::current();
    engine::scene_object& canvas = FindOrMakeCanvas(w);
    MakeEventSystemIfNone(w);

    auto& root = Rectangle(w, "HUD Elements", canvas, {{0, 0}, {1, 1}}, {0, 0});
    rootHUDRect = root;

    // On 800 x 600 this is the strip from x 619.2 to the right edge and from y 43.8 to 123: 180.8
    // wide and 79.2 high.
    auto& weapon = Rectangle(w, "Weapon", root.object(), {{0.774f, 0.073f}, {1, 0.205f}}, {0, 0});
    Panel(weapon, engine::colour::from_bytes(255, 255, 255, 50));
    weaponRect = weapon;
    Panel(Rectangle(w, "Background", weapon.object(), {{0, 0}, {1, 1}}), engine::colour::from_bytes(177, 177, 177, 50));

    // The section is cut across at 0.53 and 0.713: about 95.8 for picture and name, 33.1 for the
    // counters and 51.9 for the grenades. Shifting one border means changing the matching anchor
    // of the neighbour as well.
    auto& info = Rectangle(w, "Weapon Info", weapon.object(), {{0, 0}, {0.53f, 1}});
    auto& picture = Rectangle(w, "Weapon Image", info.object(), {{0.026f, 0.5f}, {0.977f, 0.956f}});
    TurnAround(picture);
    weaponImage = Picture(picture);
    // The texts given here are placeholders that show until an update writes the label.
    weaponName = Text(Rectangle(w, "Weapon Name", info.object(), {{0, 0}, {1, 0.5f}}),
                      {"wName", font_style::bold, 21, text_anchor::middle_center});

    auto& ammo = Rectangle(w, "Ammo Info", weapon.object(), {{0.53f, 0}, {0.713f, 1}});
    bulletCounter = Text(Rectangle(w, "Bullet Counter", ammo.object(), {{0, 0.5f}, {1, 1}}),
                         {"31", font_style::bold, 25, text_anchor::lower_right});
    clipCounter = Text(Rectangle(w, "Clip Counter", ammo.object(), {{0, 0}, {1, 0.5f}}),
                       {"256", font_style::normal, 21, text_anchor::middle_center});

    auto& grenades = Rectangle(w, "Grenade Group", weapon.object(), {{0.713f, 0}, {1, 1}});
    // Two rows fit: 8 of padding, 23, a gap of 5 and 23 make 59 of the 79.2 available.
    auto& grid = grenades.object().add_component<engine::grid_layout_group>();
    grid.set_padding({.left = 0, .right = 0, .top = 8, .bottom = 0});
    grid.set_cell_size({27, 23});
    grid.set_spacing({0, 5});
    grid.set_start_corner(engine::grid_corner::upper_left);
    grid.set_start_axis(engine::grid_axis::horizontal);
    grid.set_child_alignment(text_anchor::upper_center);
    grid.set_constraint(engine::grid_constraint::fixed_row_count);
    grid.set_constraint_count(2);
    // Only a pattern: CreateGrenadeElement copies it and fills the first image and the first text
    // it finds, so it holds just one of each.
    engine::scene_object& counterTemplate = w.create_object("Grenade Template", &grenades.object());
    auto& templateRect = counterTemplate.add_component<engine::rect_transform>();
    templateRect.set_size({});
    grenadeTemplate = templateRect;
    // In a cell of 27 x 23 the picture takes about 15.1 of the width and the counter the other
    // 11.9.
    auto& grenadePicture = Rectangle(w, "Grenade Image", counterTemplate, {{0, 0}, {0.558f, 1}});
    TurnAround(grenadePicture);
    Picture(grenadePicture);
    Text(Rectangle(w, "Grenade Counter", counterTemplate, {{0.558f, 0}, {1, 1}}),
         {"0", font_style::normal, 17, text_anchor::middle_center});

    auto& message = Rectangle(w, "Message", root.object(), {{0.325f, 0.288f}, {0.674f, 0.423f}});
    auto& column = message.object().add_component<engine::vertical_layout_group>();
    column.set_padding({});
    column.set_spacing(0);
    column.set_child_alignment(text_anchor::middle_center);
    // The column places its children but leaves their size alone, which is why the text and the
    // picture are given sizes of their own below. Their heights, 31.79 and 38.358, add up to
    // 70.148 and fit the 81 units of the box.
    column.set_child_control_size({.width = false, .height = false});
    column.set_child_scale({.width = true, .height = true});
    column.set_child_force_expand({.width = true, .height = true});
    messageRect = message;
    auto& messageText = Rectangle(w, "Message Text Field", message.object(), {{0, 0.5f}, {1, 1}});
    messageText.set_size({322.39f, 31.79f});
    messageTextField = Text(messageText, {"None", font_style::normal, 15, text_anchor::middle_center},
                            MessageTextOutlineOffset);
    auto& messagePicture = Rectangle(w, "Message Image", message.object(), {{0.359f, 0.028f}, {0.652f, 0.442f}});
    messagePicture.set_size({322.39f, 38.358f});
    TurnAround(messagePicture);
    messageImage = Picture(messagePicture);

    // The pattern stays off; CreateGrenadeElement switches on each copy once it is filled.
    counterTemplate.set_active(false);
    // The box starts closed, so the first DisplayMessage opens it and reports the message.
    message.object().set_active(false);
}

} // namespace TarvikFPSRuntime::UI
