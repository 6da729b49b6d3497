/*
 * Drives the SliderMenu carousel in a small world built by hand, covering layout, the active
 * slide, unlocking from stored counters, the magnet and the previous and next buttons.
 * carousel_run installs its own memory store, builds the object tree and lets the menu's creation
 * step run at the end of build(), so tests of that step fill the store before calling it.
 * Afterwards a test changes menu fields or the scrollbar and steps the world to see the effect, or
 * calls Rese_ui to unlock again from the store. Expected numbers follow from the slide count,
 * sizes, margins and canvas set in build().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/store/active_store.h"
#include "engine/store/memory_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/pointer_state.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_raw_image.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_scrollbar.h"
#include "shell/SliderMenu.h"
#include "shell/store_keys.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// A carousel of `count` slides, each with a button, an image, three children (the third its locked look) and a
// lock; built outside a frame so that its creation step runs when build() ends.
struct carousel_run {
    engine::memory_store store;
    // Members are initialised in declaration order, so the store exists before it is installed and
    // is installed before the world is made. Moving these lines would break that.
    engine::key_value_store* previous = engine::install_settings(&store);
    engine::world w;
    SliderMenu* menu = nullptr;
    engine::ui_scrollbar* vertical = nullptr;
    engine::ui_scrollbar* horizontal = nullptr;
    // Kept in creation order. The menu reorders siblings to draw the active slide on top, so tests
    // find slides here and not by their place under Content.
    std::vector<engine::scene_object*> slides;
    std::vector<engine::scene_object*> locks;

    // A destructor body runs before the members are destroyed, so the earlier settings are back
    // while this store and the world are still alive.
    ~carousel_run() { engine::install_settings(previous); }

    void build(int count, scrolltype type = scrolltype::Vertical, bool locks_for_all = true) {
        // The creation step is put off until end_build, so the menu finds its slide lists,
        // scrollbars and settings already filled in when it runs.
        w.begin_build();
        auto& root = w.create_object("Carousel");
        auto& c = root.add_component<engine::canvas>();
        c.set_size({1000, 800});
        root.add_component<engine::canvas_scaler>();
        menu = &root.add_component<SliderMenu>();
        auto& scroll = w.create_object("Scroll", &root);
        scroll.add_component<engine::ui_scroll_view>();
        auto& content = w.create_object("Content", &scroll);
        vertical = &w.create_object("VBar", &root).add_component<engine::ui_scrollbar>();
        horizontal = &w.create_object("HBar", &root).add_component<engine::ui_scrollbar>();
        for (int i = 0; i < count; ++i) {
            auto& s = w.create_object("Slide" + std::to_string(i), &content);
            s.add_component<engine::rect_transform>();
            s.add_component<engine::ui_image>();
            // Starts out not interactable, so open() can only report true once the menu itself has
            // opened the slide.
            s.add_component<engine::ui_button>().set_interactable(false);
            // The vertical layout sets z to 10, so a slide still at -5 has been left alone by it.
            s.transform().set_position({-5, -5, -5});
            w.create_object("a", &s);
            w.create_object("b", &s);
            w.create_object("Locked", &s);
            engine::scene_object* lock = nullptr;
            // Without locks_for_all the odd slides get a null entry rather than none, which keeps
            // Slide_Locks in step with Slides by index.
            if (locks_for_all || i % 2 == 0) lock = &w.create_object("Lock" + std::to_string(i), &s);
            slides.push_back(&s);
            locks.push_back(lock);
            menu->Slides.emplace_back(s);
            menu->Slide_Locks.emplace_back(lock);
        }
        auto& prev = w.create_object("Prev", &root);
        // The two buttons differ in size on purpose, so the placement test can tell whose size
        // limits a margin.
        prev.add_component<engine::rect_transform>().set_size({100, 60});
        prev.add_component<engine::ui_image>();
        prev.add_component<engine::ui_button>();
        auto& next = w.create_object("Next", &root);
        next.add_component<engine::rect_transform>().set_size({80, 40});
        next.add_component<engine::ui_image>();
        next.add_component<engine::ui_button>();
        menu->SliderMenuCanvas = c;
        menu->ScrollObject = scroll;
        menu->VerticalScrollbar = *vertical;
        menu->HorizontalScrollbar = *horizontal;
        menu->ScrollType = type;
        menu->ShowVerticalScrollbar = true;
        menu->PreviousButtonObject = prev;
        menu->NextButtonObject = next;
        // One slide takes 100 + 10 + 20 = 130 vertically with the margins below; four in view make
        // a reference height of 520.
        menu->SlideSize = {300, 100};
        menu->SlideMargin = {10, 0, 20, 0};
        menu->SlidesInView = 4;
        menu->PreviousScale = {0.5f, 0.5f};
        menu->NextScale = {0.7f, 0.7f};
        menu->ActiveScale = {1, 1};
        menu->PreviousColor = engine::colour::red();
        menu->NextColor = engine::colour::blue();
        menu->ActiveColor = engine::colour::white();
        menu->PreviousOffset = -100;
        menu->NextOffset = 100;
        menu->PreviousRotation = menu->ActiveRotation = menu->NextRotation = engine::vec3{0, 0, 0};
        w.end_build();
    }
    // Both signs must agree: a slide whose button works while its locked look still shows counts
    // as closed.
    bool open(int i) const {
        return slides[static_cast<std::size_t>(i)]->get_component<engine::ui_button>()->interactable() &&
               !slides[static_cast<std::size_t>(i)]->child(2)->active_self();
    }
    int open_count() const {
        int n = 0;
        for (std::size_t i = 0; i < slides.size(); ++i) n += open(static_cast<int>(i)) ? 1 : 0;
        return n;
    }
};

TEST(carousel, with_eleven_slides_a_value_of_0_26_makes_slide_3_active) {
    carousel_run run;
    run.build(11);
    run.vertical->set_value(0.26f);
    run.w.step(frame);
    // Eleven slides leave ten gaps, so a step is 1 / 10. The value 0.26 is nearest to 0.3, slide
    // 3; slides before it take the previous look and those after it the next look.
    EXPECT_FLOAT_EQ(run.menu->ScrollStep, 0.1f);
    EXPECT_FLOAT_EQ(run.menu->n, 10);
    for (int j = 0; j < 11; ++j) {
        const engine::colour c = run.slides[static_cast<std::size_t>(j)]->get_component<engine::ui_image>()->color();
        const engine::vec3 s = run.slides[static_cast<std::size_t>(j)]->transform().local_scale();
        if (j < 3) {
            EXPECT_EQ(c, engine::colour::red()) << j;
            EXPECT_FLOAT_EQ(s.x, 0.5f) << j;
        } else if (j == 3) {
            EXPECT_EQ(c, engine::colour::white()) << j;
            EXPECT_FLOAT_EQ(s.x, 1) << j;
        } else {
            EXPECT_EQ(c, engine::colour::blue()) << j;
            EXPECT_FLOAT_EQ(s.y, 0.7f) << j;
        }
        EXPECT_FLOAT_EQ(s.z, 0) << j;
    }
    // Index 10 is the last of the eleven siblings under Content, and later siblings are drawn over
    // earlier ones.
    EXPECT_EQ(run.slides[3]->transform().sibling_index(), 10u) << "drawn on top";
    EXPECT_TRUE(run.menu->PreviousButtonActive);
    EXPECT_TRUE(run.menu->NextButtonActive);
}

// A window reaches from half a step below a slide's value, exclusive, to half a step above it,
// inclusive: 0.05 still belongs to slide 0, while 0.0500001 belongs to slide 1. Counting the hits
// as well as checking the index catches both gaps and overlaps.
TEST(carousel, the_active_windows_meet_without_overlap) {
    struct row {
        float v;
        int active;
    };
    for (const row& r : {row{0.0f, 0}, row{0.05f, 0}, row{0.0500001f, 1}, row{0.26f, 3}, row{0.95f, 9}, row{0.96f, 10},
                         row{1.0f, 10}}) {
        int found = -1, hits = 0;
        for (int i = 0; i < 11; ++i)
            if (SliderMenu::in_window(r.v, 0.1f, i)) {
                found = i;
                ++hits;
            }
        EXPECT_EQ(hits, 1) << r.v;
        EXPECT_EQ(found, r.active) << r.v;
    }
}

TEST(carousel, slides_are_stacked_by_the_vertical_formula_around_the_canvas_centre) {
    carousel_run run;
    run.build(5);
    run.w.step(frame); // v = 0: slide 0 active
    // y_j = 100 (2j+1)/2 + 10 j + 20 (j+1) + (100+20+10) q, q = (4-1)/2 = 1
    for (int j = 0; j < 5; ++j) {
        const float jf = static_cast<float>(j);
        const engine::vec3 p = run.slides[static_cast<std::size_t>(j)]->transform().position();
        // Slide 0 comes to 50 + 0 + 20 + 130 = 200 and slide 1 to 150 + 10 + 40 + 130 = 330, so
        // neighbours lie 130 apart.
        EXPECT_FLOAT_EQ(p.y, 100 * (2 * jf + 1) / 2 + 10 * jf + 20 * (jf + 1) + 130) << j;
        EXPECT_FLOAT_EQ(p.z, 10) << j;
        // The canvas is 1000 wide, so the active slide sits at its centre, 500, and the following
        // ones are shifted by NextOffset to 600.
        EXPECT_FLOAT_EQ(p.x, j == 0 ? 500 : 600) << j;
        EXPECT_EQ(run.slides[static_cast<std::size_t>(j)]->get_component<engine::rect_transform>()->size(),
                  (engine::vec2{300, 100}));
    }
    // With slide 0 active there is nothing to step back to; the flag here and the button's own
    // interactable state below must agree.
    EXPECT_FALSE(run.menu->PreviousButtonActive);
    EXPECT_TRUE(run.menu->NextButtonActive);
    auto* scaler = run.w.find("Carousel")->get_component<engine::canvas_scaler>();
    EXPECT_FLOAT_EQ(scaler->match(), 1);
    EXPECT_FLOAT_EQ(scaler->reference_resolution().y, (100 + 10 + 20) * 4);
    EXPECT_FALSE(run.horizontal->object().active_self());
    EXPECT_TRUE(run.vertical->object().active_self());
    EXPECT_FALSE(run.w.find("Prev")->get_component<engine::ui_button>()->interactable());
}

TEST(carousel, with_one_slide_nothing_is_laid_out_and_a_press_targets_an_end) {
    carousel_run run;
    run.build(1);
    run.menu->SliderMagnet = true;
    // A transition of 1 would cover the whole distance in a single frame, so an unchanged 0.4
    // shows that the magnet did not act at all.
    run.menu->MagnetTransition = 1;
    run.vertical->set_value(0.4f);
    run.w.step(frame);
    // The step is 1 divided by the number of gaps, which is zero for one slide; in floating point
    // that gives infinity instead of an error. Button targets therefore land on the ends of the
    // scrollbar, 1 for next and 0 for previous.
    EXPECT_TRUE(std::isinf(run.menu->ScrollStep));
    EXPECT_FLOAT_EQ(run.slides[0]->transform().position().x, -5) << "not laid out";
    EXPECT_FLOAT_EQ(run.vertical->value(), 0.4f) << "the magnet does nothing";
    run.menu->NextButton();
    EXPECT_FLOAT_EQ(run.menu->k, 1);
    run.menu->PreviousButton();
    EXPECT_FLOAT_EQ(run.menu->k, 0);
}

TEST(carousel, a_counter_above_its_maximum_is_stored_back_and_the_loop_stops_at_the_last_slide) {
    carousel_run run;
    // Stored before build() because the creation step reads both keys. At creation, mode 3 selects
    // the formula counter.
    run.store.set_int(store_keys::Mode_Select, 3);
    run.store.set_int(store_keys::UnlockedLevels_formula, 120);
    engine::log_capture log;
    run.build(20);
    EXPECT_TRUE(log.contains("Instance bn gya"));
    EXPECT_TRUE(log.contains("lock: 120"));
    // The log shows the counter as it was read, 120, while the store ends up with the maximum, 99.
    // That is still far above the last slide index, 19, so the slide count has to end the loop.
    EXPECT_EQ(run.store.get_int(store_keys::UnlockedLevels_formula, 0), 99);
    EXPECT_EQ(run.open_count(), 20);
    EXPECT_EQ(SliderMenu::Instance.get(), run.menu);
    EXPECT_EQ(engine::application::current().sleep_timeout(), engine::application::never_sleep);
}

TEST(carousel, the_creation_step_opens_by_the_first_numbering) {
    struct row {
        int mode;
        const char* key;
        int counter;
        int opened;
    };
    // A counter c opens slides 0 to c, so 2 opens three slides and 9 opens all ten. Modes 5, 6 and
    // -3 open nothing at creation even with a counter of 9, and a counter of -4 opens nothing even
    // in mode 0.
    for (const row& r :
         {row{0, "UnlockedLevels", 2, 3}, row{1, "UnlockedLevelsBike", 0, 1}, row{2, "UnlockedLevels_limo", 4, 5},
          row{4, "UnlockedLevels_monster", 9, 10}, row{5, "UnlockedLevels_formula", 9, 0},
          row{6, "UnlockedLevels_monster", 9, 0}, row{-3, "UnlockedLevels", 9, 0}, row{0, "UnlockedLevels", -4, 0}}) {
        carousel_run run;
        run.store.set_int(store_keys::Mode_Select, r.mode);
        run.store.set_int(r.key, r.counter);
        run.build(10);
        EXPECT_EQ(run.open_count(), r.opened) << r.mode << " " << r.key;
        // A slide's lock is the reverse of its open state: hidden below the opened count and shown
        // from there on.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(run.locks[static_cast<std::size_t>(i)]->active_self(), i >= r.opened);
    }
}

// Rese_ui maps Mode_Select to counters differently from the creation step. Mode 2 is the limo
// counter at creation but the parking counter here; the formula counter moves from mode 3 to 5 and
// the monster counter from 4 to 6. A change to one mapping must not be copied blindly to the
// other.
TEST(carousel, reset_opens_by_the_second_numbering_and_parking_counters_stop_at_49) {
    carousel_run run;
    run.build(60);
    EXPECT_EQ(run.open_count(), 1) << "creation: mode 0 with counter 0 opens slide 0";
    run.store.set_int(store_keys::Mode_Select, 2);
    run.store.set_int(store_keys::UnlockedLevelsParking, 49);
    run.menu->Rese_ui();
    // Counter 49 opens slides 0 to 49, which is fifty slides, so slide 50 is the first that stays
    // closed.
    EXPECT_EQ(run.open_count(), 50);
    EXPECT_FALSE(run.open(50));
    run.store.set_int(store_keys::UnlockedLevelsParking, 55);
    run.menu->Rese_ui();
    EXPECT_EQ(run.store.get_int(store_keys::UnlockedLevelsParking, 0), 49);
    run.store.set_int(store_keys::Mode_Select, 5);
    // The formula counter is cut to 99, not 49. That lies above the last slide index, 59, so all
    // sixty open.
    run.store.set_int(store_keys::UnlockedLevels_formula, 200);
    run.menu->Rese_ui();
    EXPECT_EQ(run.store.get_int(store_keys::UnlockedLevels_formula, 0), 99);
    EXPECT_EQ(run.open_count(), 60);
}

TEST(carousel, reset_with_missing_locks_skips_their_slides_instead_of_failing) {
    carousel_run run;
    run.build(6, scrolltype::Vertical, false); // odd slides have no lock
    run.store.set_int(store_keys::Mode_Select, 6);
    run.store.set_int(store_keys::UnlockedLevels_monster, 99);
    run.menu->Rese_ui();
    // A counter of 99 would open all six slides, so the odd ones stay closed only because their
    // lock entry is null.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(run.open(i), i % 2 == 0) << i;
    // Slides 2 to 5 now have no entry at all, not even a null one, so the reset must check the
    // length of the list before indexing it.
    run.menu->Slide_Locks.resize(2); // shorter than the slides
    run.menu->Rese_ui();
    EXPECT_TRUE(run.open(0));
}

TEST(carousel, in_horizontal_mode_the_slides_keep_their_scene_positions) {
    carousel_run run;
    run.build(5, scrolltype::Horizontal);
    run.menu->ShowHorizontalScrollbar = true;
    run.horizontal->set_value(0.5f);
    run.w.run_frames(3, frame);
    for (auto* s : run.slides) EXPECT_EQ(s->transform().position(), (engine::vec3{-5, -5, -5}));
    auto* view = run.w.find("Scroll")->get_component<engine::ui_scroll_view>();
    EXPECT_TRUE(view->horizontal());
    EXPECT_FALSE(view->vertical());
    // build() sets ShowVerticalScrollbar to true, yet the bar is hidden: the scroll type takes
    // precedence over the flag.
    EXPECT_FALSE(run.vertical->object().active_self());
    EXPECT_TRUE(run.horizontal->object().active_self());
}

TEST(carousel, the_magnet_pulls_onto_the_nearest_slide_while_nothing_is_held) {
    carousel_run run;
    run.build(11);
    run.menu->SliderMagnet = true;
    run.menu->MagnetTransition = 0.5f;
    run.vertical->set_value(0.26f);
    run.w.step(frame);
    // One frame covers half the distance to the nearest slide: 0.26 + 0.5 * (0.3 - 0.26) = 0.28.
    EXPECT_NEAR(run.vertical->value(), 0.28f, 1e-6f);
    engine::pointer_state::hold(true);
    run.w.step(frame); // the finger shows from this frame
    // Sampled after the frame in which the press shows, so movement made in that frame does not
    // count against the hold.
    const float held = run.vertical->value();
    run.w.run_frames(5, frame);
    EXPECT_FLOAT_EQ(run.vertical->value(), held) << "a held finger stops the magnet";
    engine::pointer_state::hold(false);
    run.w.run_frames(30, frame);
    // The remaining distance halves per frame, so thirty frames bring it far below the tolerance.
    EXPECT_NEAR(run.vertical->value(), 0.3f, 1e-4f);
}

TEST(carousel, previous_and_next_ease_on_a_touch_device_and_a_held_finger_clears_the_easing) {
    carousel_run run;
    engine::input_state::current().set_touch_supported(true);
    run.build(11);
    run.menu->ButtonTransition = 0.5f;
    run.w.step(frame);
    run.menu->NextButton();
    // From value 0, one step of 1 / 10 gives the target 0.1. The press only sets the target and
    // the flag; the frames that follow move the scrollbar.
    EXPECT_FLOAT_EQ(run.menu->k, 0.1f);
    EXPECT_TRUE(run.menu->ButtonClicked);
    run.w.run_frames(20, frame);
    EXPECT_NEAR(run.vertical->value(), 0.1f, 1e-4f) << "no finger down: the carousel eases";
    // Reaching the target does not clear the flag; the held finger below does.
    EXPECT_TRUE(run.menu->ButtonClicked);

    run.menu->NextButton();
    engine::pointer_state::hold(true);
    run.w.step(frame);
    EXPECT_FALSE(run.menu->ButtonClicked) << "a held finger clears the pending easing";
    const float left = run.vertical->value();
    engine::pointer_state::hold(false);
    run.w.run_frames(5, frame);
    // Lifting the finger must not resume the dropped easing towards 0.2.
    EXPECT_FLOAT_EQ(run.vertical->value(), left);
    run.menu->PreviousButton();
    // The step back is taken from the present value of about 0.1, not from the dropped target, so
    // it ends at 0.
    EXPECT_FLOAT_EQ(run.menu->k, 0.0f);
}

// The second row shows the bound: a margin of 1000 is cut to 400 - 30 = 370, half the canvas less
// half the previous button. The next button uses the same 370 and ends at 400 - 20 - 370 = 10; its
// own half height would have allowed 380 and put it at 0. In the last row -5 is raised to 0 and
// 900 is cut to 500 - 50 = 450.
TEST(carousel, buttons_are_placed_by_their_margins_with_the_previous_buttons_size_as_bound) {
    struct row {
        scrolltype type;
        // One component counts per button and direction: vertically the third for previous and the
        // first for next, horizontally the fourth for previous and the second for next.
        engine::vec4 previous_margin, next_margin;
        engine::vec3 previous_at, next_at;
    };
    // Canvas 1000 x 800; previous 100 x 60, next 80 x 40.
    for (const row& r :
         {row{scrolltype::Vertical, {0, 0, 50, 0}, {30, 0, 0, 0}, {0, 30 - 400 + 50, 0}, {0, 400 - 20 - 30, 0}},
          row{scrolltype::Vertical, {0, 0, 1000, 0}, {1000, 0, 0, 0}, {0, 0, 0}, {0, 400 - 20 - 370, 0}},
          row{scrolltype::Horizontal, {0, 0, 0, 25}, {0, 15, 0, 0}, {50 - 500 + 25, 0, 0}, {500 - 40 - 15, 0, 0}},
          row{scrolltype::Horizontal, {0, 0, 0, -5}, {0, 900, 0, 0}, {50 - 500, 0, 0}, {500 - 40 - 450, 0, 0}}}) {
        carousel_run run;
        run.build(3, r.type);
        run.menu->PreviousButtonMargin = r.previous_margin;
        run.menu->NextButtonMargin = r.next_margin;
        run.w.step(frame);
        EXPECT_EQ(run.w.find("Prev")->transform().local_position(), r.previous_at);
        EXPECT_EQ(run.w.find("Next")->transform().local_position(), r.next_at);
    }
}

TEST(carousel, tints_go_to_the_raw_image_when_a_slide_has_no_image) {
    carousel_run run;
    run.build(3);
    run.slides[1]->get_component<engine::ui_image>()->set_enabled(false);
    run.w.destroy(*run.slides[1]->get_component<engine::ui_image>());
    auto& raw = run.slides[1]->add_component<engine::ui_raw_image>();
    run.w.step(frame);
    // The scrollbar is at 0, so slide 0 is active and slide 1 after it takes NextColor, blue.
    EXPECT_EQ(raw.color(), engine::colour::blue());
}

} // namespace
