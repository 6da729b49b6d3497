/*
 * Tests how interface widgets treat the values given to them: clamping, rounding, snapping, change
 * events and copying from a template. The fixture supplies a world and one object, and each test
 * adds the widget it needs. Image fills and slider values run from tables of input and expected
 * output, while the other tests walk one widget through a series of changes. Expected results are
 * mostly compared exactly, since a clamped value should be the limit itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/screen.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_raw_image.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_scrollbar.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"

namespace {

// Stands in the case tables below for input that is not a number; plain comparisons with it are
// false, so a simple clamp could let it through.
const float nan = std::nanf("");

class widgets : public ::testing::Test {
protected:
    engine::world w;
    // Declared after the world because it is created in it.
    engine::scene_object& o = w.create_object("widget");
};

struct clamp_case {
    float in, out;
};

class image_fill : public widgets, public ::testing::WithParamInterface<clamp_case> {};

TEST_P(image_fill, is_clamped_to_0_1_on_set) {
    auto& img = o.add_component<engine::ui_image>();
    // Starts from a known value so the not-a-number case can show that the old value stays: 0.5
    // in, then NaN, still 0.5.
    img.set_fill_amount(0.5f);
    img.set_fill_amount(GetParam().in);
    EXPECT_EQ(img.fill_amount(), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(table, image_fill,
                         ::testing::Values(clamp_case{-0.5f, 0}, clamp_case{0, 0}, clamp_case{0.3f, 0.3f},
                                           clamp_case{1, 1}, clamp_case{1.7f, 1}, clamp_case{nan, 0.5f}));

struct slider_case {
    float min, max;
    bool whole;
    float in, out;
};

class slider_values : public widgets, public ::testing::WithParamInterface<slider_case> {};

TEST_P(slider_values, are_clamped_into_the_range_and_rounded_for_whole_numbers) {
    const auto& c = GetParam();
    auto& s = o.add_component<engine::ui_slider>();
    // The range and the rounding are set before the value, so the value is judged by the final
    // settings.
    s.set_min_value(c.min);
    s.set_max_value(c.max);
    s.set_whole_numbers(c.whole);
    s.set_value(c.in);
    EXPECT_EQ(s.value(), c.out);
}

// Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Clamping has the last word over
// rounding, so 0.6 in 0.3 to 0.7 rounds to 1 and ends at 0.7, not a whole number. A range given
// backwards, 5 to 1, works as 1 to 5: 0 becomes 1 and 3 stays. Not a number leaves 0.
INSTANTIATE_TEST_SUITE_P(table, slider_values,
                         ::testing::Values(slider_case{0, 1, false, 0.25f, 0.25f}, slider_case{0, 1, false, -3, 0},
                                           slider_case{0, 1, false, 7, 1}, slider_case{10, 100, false, 70, 70},
                                           slider_case{10, 100, false, 5, 10}, slider_case{0, 10, true, 2.5f, 2},
                                           slider_case{0, 10, true, 3.5f, 4}, slider_case{0, 10, true, 2.4f, 2},
                                           slider_case{0, 10, true, 12.6f, 10},
                                           slider_case{0.3f, 0.7f, true, 0.6f, 0.7f}, slider_case{5, 1, false, 0, 1},
                                           slider_case{5, 1, false, 3, 3}, slider_case{0, 1, false, nan, 0}));

TEST_F(widgets, slider_raises_its_event_only_when_the_value_changes) {
    auto& s = o.add_component<engine::ui_slider>();
    std::vector<float> heard;
    s.on_value_changed().add_listener([&](float v) { heard.push_back(v); });
    s.set_value(0.4f);
    // The same value again, so no event.
    s.set_value(0.4f);
    s.set_value(3.0f); // clamped to 1
    s.set_value(2.0f); // still 1
    // Changes the value without telling listeners, so 0.2 is missing from the list below.
    s.set_value_silently(0.2f);
    EXPECT_EQ(s.value(), 0.2f);
    s.set_max_value(0.1f); // re-clamps and tells
    EXPECT_EQ(heard, (std::vector<float>{0.4f, 1.0f, 0.1f}));
    // With the maximum lowered to 0.1 the value sits at the top of its range, so the fraction is
    // 1.
    EXPECT_EQ(s.fraction(), 1.0f);
}

TEST_F(widgets, slider_normalized_value_maps_onto_the_range) {
    auto& s = o.add_component<engine::ui_slider>();
    // The maximum goes first: a fresh slider ends at 1, so a minimum of 100 would for a moment lie
    // above it.
    s.set_max_value(200);
    s.set_min_value(100);
    s.set_fraction(0.25f);
    // A quarter of the way from 100 to 200.
    EXPECT_EQ(s.value(), 125.0f);
    EXPECT_EQ(s.fraction(), 0.25f);
}

TEST_F(widgets, scrollbar_value_and_size_are_clamped_and_steps_snap) {
    auto& bar = o.add_component<engine::ui_scrollbar>();
    bar.set_value(1.4f);
    EXPECT_EQ(bar.value(), 1.0f);
    bar.set_size(-1);
    EXPECT_EQ(bar.size(), 0.0f);
    // Five steps put stops at 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps down to 0.25 and 0.9 snaps up
    // to 1.
    bar.set_steps(5);
    bar.set_value(0.3f);
    EXPECT_EQ(bar.value(), 0.25f);
    bar.set_value(0.9f);
    EXPECT_EQ(bar.value(), 1.0f);
    // Zero steps switches snapping off, and 0.3 is kept as it is.
    bar.set_steps(0);
    bar.set_value(0.3f);
    EXPECT_EQ(bar.value(), 0.3f);
}

TEST_F(widgets, scroll_view_position_is_held_by_its_scrollbar) {
    auto& view = o.add_component<engine::ui_scroll_view>();
    // With no scrollbar attached, the view keeps the position itself.
    view.set_horizontal_normalized_position(0.6f);
    EXPECT_EQ(view.horizontal_normalized_position(), 0.6f);
    view.set_vertical_normalized_position(-2);
    EXPECT_EQ(view.vertical_normalized_position(), 0.0f);

    auto& bar = w.create_object("bar").add_component<engine::ui_scrollbar>();
    bar.set_value(0.3f);
    // On attaching, the bar's 0.3 replaces the view's own 0.6. From here on reads and writes go
    // through the bar, in both directions.
    view.set_horizontal_scrollbar(bar);
    EXPECT_EQ(view.horizontal_normalized_position(), 0.3f) << "the scrollbar holds the position";
    bar.set_value(0.8f);
    EXPECT_EQ(view.horizontal_normalized_position(), 0.8f);
    view.set_horizontal_normalized_position(0.0f); // jump to the left end
    EXPECT_EQ(bar.value(), 0.0f);

    // The view must not read from the destroyed bar; it falls back to the 0.0 set last.
    w.destroy(bar.object());
    EXPECT_EQ(view.horizontal_normalized_position(), 0.0f) << "a destroyed scrollbar leaves the last position";
}

TEST_F(widgets, toggle_tells_each_change) {
    auto& t = o.add_component<engine::ui_toggle>();
    std::vector<bool> heard;
    t.on_value_changed().add_listener([&](bool on) { heard.push_back(on); });
    // A new toggle is on, so this changes nothing and raises no event.
    t.set_is_on(true); // already on
    t.set_is_on(false);
    // The click turns it back on, which is the second event. The click after it is refused and
    // adds none.
    EXPECT_TRUE(t.click());
    t.set_interactable(false);
    EXPECT_FALSE(t.click());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(widgets, canvas_follows_the_screen_until_given_a_size) {
    auto& c = o.add_component<engine::canvas>();
    // Set after the canvas was made, so the canvas must follow the screen rather than keep the
    // size it started with.
    engine::screen::current().set_size(1280, 720);
    EXPECT_EQ(c.size(), (engine::vec2{1280, 720}));
    // From here the canvas's own size wins over the screen's.
    c.set_size({800, 1400});
    EXPECT_EQ(c.size(), (engine::vec2{800, 1400}));
    auto& scaler = o.add_component<engine::canvas_scaler>();
    scaler.set_match(1.5f);
    // The match is a share from 0 to 1, so 1.5 is held to 1.
    EXPECT_EQ(scaler.match(), 1.0f);
}

TEST_F(widgets, copies_of_a_template_carry_the_widget_values) {
    auto& t = w.create_template("slide");
    auto face = engine::make_sprite("level_3");
    auto& img = t.add_component<engine::ui_image>(face);
    img.set_fill_amount(0.25f);
    img.set_color(engine::colour::red());
    t.add_component<engine::ui_text>("Level 3").set_font_size(30);
    t.add_component<engine::rect_transform>().set_size({200, 120});
    t.add_component<engine::ui_raw_image>();

    auto& copy = w.instantiate(t);
    const auto* ci = copy.get_component<engine::ui_image>();
    ASSERT_NE(ci, nullptr);
    // Compares pointers: the copy shares the sprite instead of getting one of its own.
    EXPECT_EQ(ci->sprite(), face) << "the copy shows the same sprite asset";
    EXPECT_EQ(ci->fill_amount(), 0.25f);
    EXPECT_EQ(ci->color(), engine::colour::red());
    EXPECT_EQ(copy.get_component<engine::ui_text>()->text(), "Level 3");
    EXPECT_EQ(copy.get_component<engine::ui_text>()->font_size(), 30);
    EXPECT_EQ(copy.get_component<engine::rect_transform>()->size(), (engine::vec2{200, 120}));
}

} // namespace
