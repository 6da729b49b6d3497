/*
 * Tests immediate-mode drawing, sprites and the copying of layout components. Two small components
 * draw in on_draw; a world step runs them, and the draw recorder then holds that frame's calls
 * with the colour, depth and matrix in force at each one. Drawing coordinates run down from the
 * top left while the pointer is reported from the bottom left, so the button test depends on the
 * flip between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/app/screen.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/render/draw_recorder.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/gui.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_outline.h"
#include "engine/ui/vertical_layout_group.h"

namespace {

using engine::colour;
using engine::gui;
using engine::rect;
using engine::vec2;

// A crosshair of four bars round the screen's centre, turned by `spin` degrees, drawn red over other overlays.
class crosshair : public engine::component_of<crosshair> {
public:
    explicit crosshair(std::shared_ptr<engine::texture> bar) : bar_(std::move(bar)) {}
    void on_draw() override {
        const vec2 centre{engine::screen::current().width() / 2.0f, engine::screen::current().height() / 2.0f};
        // Colour, depth and rotation are state that later draw calls pick up, so they are set
        // before the first bar.
        gui::set_color(colour::red().with_alpha(0.8f));
        gui::set_depth(-1);
        gui::rotate_around_pivot(spin, centre);
        gui::draw_texture({centre.x - 2, centre.y - 30, 4, 20}, bar_); // above (y down)
        gui::draw_texture({centre.x - 2, centre.y + 10, 4, 20}, bar_); // below
        gui::draw_texture({centre.x - 30, centre.y - 2, 20, 4}, bar_); // left
        gui::draw_texture({centre.x + 10, centre.y - 2, 20, 4}, bar_); // right
        // A null texture must add no call, which is why the test expects four calls and not five.
        gui::draw_texture({0, 0, 10, 10}, nullptr);                    // nothing to draw
        // Read at the end of the drawing step, so a test can see the colour that was in force
        // then.
        colour_after = gui::color();
    }
    float spin = 0;
    colour colour_after;

private:
    std::shared_ptr<engine::texture> bar_;
};

struct overlay : ::testing::Test {
    engine::world w;
    std::shared_ptr<engine::texture> bar = std::make_shared<engine::texture>("bar", 1, 1, colour::white());
    // The screen is shared state, so each test fixes its size; the centre is then (400, 300).
    overlay() { engine::screen::current().set_size(800, 600); }
};

TEST_F(overlay, a_drawing_step_records_its_calls_with_colour_depth_and_rotation_about_the_pivot) {
    auto& c = w.create_object("Crosshair").add_component<crosshair>(bar);
    c.spin = 90;
    w.step(0.02f);
    const auto& calls = engine::draw_recorder::frame_calls();
    ASSERT_EQ(calls.size(), 4u);
    for (const auto& call : calls) {
        EXPECT_EQ(call.image, bar);
        EXPECT_EQ(call.tint, colour::red().with_alpha(0.8f));
        EXPECT_EQ(call.depth, -1);
        EXPECT_NEAR(call.matrix.rotation_degrees(), 90.0f, 1e-3f);
        // A turn about the pivot leaves the pivot where it is. A matrix that turned about the
        // screen's corner would have the right angle but fail here.
        const vec2 pivot = call.matrix.apply({400, 300});
        EXPECT_NEAR(pivot.x, 400.0f, 1e-3f);
        EXPECT_NEAR(pivot.y, 300.0f, 1e-3f);
    }
    // Turned a quarter clockwise on a y-down screen, the bar above the centre ends up on its right.
    const vec2 top_bar_centre = calls[0].matrix.apply(calls[0].area.center());
    EXPECT_NEAR(top_bar_centre.x, 420.0f, 1e-3f);
    EXPECT_NEAR(top_bar_centre.y, 300.0f, 1e-3f);

    // The state goes back to white, depth 0 and no turn with each frame, so turns do not pile up.
    c.spin = 0;
    w.step(0.02f);
    // Had the 90 degrees of the last frame stayed in the state, a spin of 0 would still leave a
    // turned matrix.
    EXPECT_TRUE(engine::draw_recorder::frame_calls()[0].matrix.identity());
    EXPECT_EQ(gui::color(), colour::red().with_alpha(0.8f)) << "kept until the next frame starts";
    w.step(0.02f);
    EXPECT_EQ(c.colour_after, colour::red().with_alpha(0.8f));
}

// A fire button drawn at the bottom right, reporting each frame it is held.
class fire_button : public engine::component_of<fire_button> {
public:
    explicit fire_button(std::shared_ptr<engine::texture> t) : image_(std::move(t)) {}
    void on_draw() override {
        // The turn must be set before the button call, because it applies to the hit test as well
        // as to the drawing.
        if (turned) gui::rotate_around_pivot(90, area.center());
        // Adds one for each frame in which the button reports being held, so the count equals the
        // number of held frames.
        held_frames += gui::repeat_button(area, image_) ? 1 : 0;
    }
    rect area{680, 480, 100, 40}; // y down: 80 to 120 px above the bottom edge
    bool turned = false;
    int held_frames = 0;

private:
    std::shared_ptr<engine::texture> image_;
};

TEST_F(overlay, a_repeat_button_answers_in_every_frame_the_pointer_is_held_over_it) {
    auto& b = w.create_object("Fire").add_component<fire_button>(bar);
    engine::input_state& in = engine::input_state::current();
    struct row {
        vec2 pointer; // as the input reports it: from the bottom left
        bool turned;
        bool over;
    };
    // On a 600 high screen a pointer at y 100 is 500 down, inside 480 to 520. Turned about its
    // centre (730, 500), the button covers x 710 to 750 and y 450 to 550. So x 690 now misses,
    // while a pointer at y 60, which is 540 down, hits.
    const row rows[] = {
        {{730, 100}, false, true},  // 500 px down: inside
        {{730, 500}, false, false}, // 100 px down: the same height from the top is outside
        {{690, 100}, true, false},  // turned upright about its centre, the button is 40 wide
        {{730, 60}, true, true},    // and 100 tall
    };
    for (const row& r : rows) {
        b.turned = r.turned;
        b.held_frames = 0;
        in.set_mouse_position(r.pointer);
        in.press(engine::key_code::mouse0);
        // Three frames held and two released: the count must reach 3 and then stop. The release
        // also leaves the pointer up for the next row.
        w.run_frames(3, 0.02f);
        in.release(engine::key_code::mouse0);
        w.run_frames(2, 0.02f);
        EXPECT_EQ(b.held_frames, r.over ? 3 : 0) << r.pointer.x << ", " << r.pointer.y;
    }
    // The last frame had the pointer up, so the texture is drawn whether or not the button is
    // held.
    EXPECT_EQ(engine::draw_recorder::frame_calls().size(), 1u) << "the button draws its texture";
}

TEST(sprites, a_sprite_made_from_a_texture_shows_it_whole_or_in_part) {
    auto sheet = std::make_shared<engine::texture>("Icons", 64, 32);
    const auto whole = engine::make_sprite(sheet);
    EXPECT_EQ(whole->texture(), sheet);
    EXPECT_EQ(whole->name(), "Icons");
    EXPECT_EQ(whole->area(), (rect{0, 0, 64, 32}));
    const auto part = engine::make_sprite(sheet, {32, 0, 32, 32});
    EXPECT_EQ(part->area(), (rect{32, 0, 32, 32}));
    // A sprite made from a name alone has no texture.
    EXPECT_EQ(engine::make_sprite("Logo")->texture(), nullptr);
}

TEST(hud_layout, generated_layout_records_survive_a_copy) {
    engine::world w;
    // The values are set on a template and read from its copy, so both the setters' corrections
    // and the copying are tested.
    auto& hud = w.create_template("Grenade Group");
    auto& grid = hud.add_component<engine::grid_layout_group>();
    grid.set_padding({0, 0, 8, 0});
    grid.set_cell_size({27, 23});
    grid.set_spacing({0, 5});
    grid.set_child_alignment(engine::text_anchor::upper_center);
    grid.set_constraint(engine::grid_constraint::fixed_row_count);
    // Zero rows would make no grid, so the setter raises it to 1, as the copy shows.
    grid.set_constraint_count(0);
    auto& outline = hud.add_component<engine::ui_outline>();
    outline.set_effect_color(colour::from_bytes(67, 67, 67, 128));
    outline.set_effect_distance({0.5f, 0.5f});
    auto& stack = hud.add_component<engine::vertical_layout_group>();
    stack.set_child_control_size({false, false});
    auto& scaler = hud.add_component<engine::canvas_scaler>();
    // A negative value isn't kept; the copy reads 100.
    scaler.set_reference_pixels_per_unit(-3);

    auto& copy = w.instantiate(hud);
    const auto* g = copy.get_component<engine::grid_layout_group>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->padding().top, 8);
    EXPECT_EQ(g->cell_size(), (vec2{27, 23}));
    EXPECT_EQ(g->constraint_count(), 1) << "at least one row";
    // Looked up by the base type, so the lookup must also match derived components.
    EXPECT_EQ(copy.get_component<engine::ui_shadow>()->effect_distance(), (vec2{0.5f, 0.5f}))
        << "an outline is a shadow";
    EXPECT_FALSE(copy.get_component<engine::vertical_layout_group>()->child_control_size().width);
    EXPECT_EQ(copy.get_component<engine::canvas_scaler>()->reference_pixels_per_unit(), 100.0f);
}

} // namespace
