/*
 * Drives a scrolling row of slides whose state comes from a scrollbar value between 0 and 1.
 * Creation and Rese_ui open slides up to a stored counter. Each frame derives the step between
 * slides and sets up the view; in vertical mode it also finds the slide whose window holds the
 * value and lays out the rest around it. After that the magnet and the button glide move the
 * scrollbar, so their effect reaches the layout in a later frame. The next and previous calls set
 * a target and a flag, and the frame step does the moving.
 */
#include "shell/SliderMenu.h"

#include <array>
#include <cstddef>
#include <string>

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/scalar.h"
#include "engine/store/active_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/pointer_state.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_raw_image.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_scrollbar.h"
#include "shell/store_keys.h"

namespace {

constexpr float slide_depth = 10;      // z of every laid-out slide
constexpr std::size_t locked_look = 2; // the slide's third child
// Slides open from index 0 up to the counter, so 99 covers 100 slides. A stored 120 is cut to 99,
// while 98 is left alone.
constexpr int transport_above = 98, transport_back = 99;
// The same rule for 50 slides: a stored 60 becomes 49, which opens indices 0 to 49.
constexpr int parking_above = 48, parking_back = 49;

using mode_counter = SliderMenu::mode_counter;
namespace k = store_keys;
// The unlock counter that opens the slides, by "Mode_Select", as the creation step reads it ...
constexpr std::array<mode_counter, 5> creation_counters{{
    {k::UnlockedLevels, transport_above, transport_back},
    {k::UnlockedLevelsBike, transport_above, transport_back},
    {k::UnlockedLevels_limo, transport_above, transport_back},
    {k::UnlockedLevels_formula, transport_above, transport_back},
    {k::UnlockedLevels_monster, transport_above, transport_back},
}};
// ... and as Rese_ui reads it.
constexpr std::array<mode_counter, 7> reset_counters{{
    {k::UnlockedLevels, transport_above, transport_back},
    {k::UnlockedLevelsBike, transport_above, transport_back},
    {k::UnlockedLevelsParking, parking_above, parking_back},
    {k::UnlockedLevelsBikeParking, parking_above, parking_back},
    {k::UnlockedLevels_limo, transport_above, transport_back},
    {k::UnlockedLevels_formula, transport_above, transport_back},
    {k::UnlockedLevels_monster, transport_above, transport_back},
}};

// Clamp as the layout rules write it: below the minimum gives the minimum, then above the maximum the maximum.
float clamp_to(float value, float min, float max) {
    // The maximum can fall below the minimum: with no canvas and a button 40 high it is -20, and a
    // margin of 5 then gives -20. std::clamp would be undefined for such bounds.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

void set_active(const engine::handle<engine::scene_object>& o, bool on) {
    if (engine::scene_object* p = o.get()) p->set_active(on);
}

// A missing object or rect transform counts as size zero, so the button placement can go on
// without it.
engine::vec2 rect_size(const engine::handle<engine::scene_object>& o) {
    if (engine::scene_object* p = o.get())
        if (auto* r = p->get_component<engine::rect_transform>()) return r->size();
    return {};
}

void style_button(const engine::handle<engine::scene_object>& o, const engine::sprite_ref& image, bool active) {
    engine::scene_object* p = o.get();
    if (p == nullptr) return;
    if (auto* i = p->get_component<engine::ui_image>()) i->set_sprite(image);
    if (auto* b = p->get_component<engine::ui_button>()) b->set_interactable(active);
}

} // namespace

// The look of a slide in one of three states: active, before it or after it. Where an animation
// flag is set, the matching transition is the fraction of the remaining way covered per frame;
// otherwise the target is applied at once. look_of fills the fields by position, so their order
// must match its lists.
struct SliderMenu::state_look {
    bool position_animation;
    float offset, offset_transition;
    bool scale_animation;
    engine::vec2 scale;
    float scale_transition;
    bool rotate_animation;
    engine::vec3 rotation;
    float rotation_transition;
    bool color_animation;
    engine::colour color;
    float color_transition;
};

engine::handle<SliderMenu> SliderMenu::Instance;

void SliderMenu::on_create() {
    // Set before the slides are opened; a SliderMenu created later replaces this one as Instance.
    Instance = this;
    engine::log::info("Instance bn gya");
    engine::application::current().set_sleep_timeout(engine::application::never_sleep);
    open_for_mode(creation_counters);
}

// Opens the slides again from the other table, so the same stored mode can read another counter:
// mode 2 takes the limo counter at creation but the parking counter here. Modes 5 and 6 have a row
// only in this table.
void SliderMenu::Rese_ui() { open_for_mode(reset_counters); }

void SliderMenu::open_for_mode(std::span<const mode_counter> by_mode) {
    // Each entry reads "Mode_Select" its own way; a number without a row opens nothing.
    const int mode = engine::settings().get_int(store_keys::Mode_Select, 0);
    // Returning here, before open_slides runs, leaves the lock objects as they were.
    if (mode < 0 || static_cast<std::size_t>(mode) >= by_mode.size()) return;
    const mode_counter& row = by_mode[static_cast<std::size_t>(mode)];
    open_slides(row.counter, row.above, row.back);
}

// Both openings skip empty lock entries; an empty one leaves its slide unchanged.
void SliderMenu::open_slides(std::string_view key, int above, int stored_back) {
    // The locks all go on first, so a run with a lower counter shows again the ones that an
    // earlier run had hidden.
    for (const auto& lock : Slide_Locks) set_active(lock, true);

    int counter = engine::settings().get_int(key, 0);
    engine::log::info("lock: " + std::to_string(counter));
    // The cut value is written back to the store, so later readers of the key see it too.
    if (counter > above) {
        engine::settings().set_int(key, stored_back);
        counter = stored_back;
    }
    // The bound is inclusive: a counter of 0, also the default for a missing key, opens slide 0,
    // and 3 opens slides 0 to 3. A negative counter opens none, and the slide count limits a large
    // one.
    for (int b = 0; b <= counter && static_cast<std::size_t>(b) < Slides.size(); ++b) {
        const auto index = static_cast<std::size_t>(b);
        engine::scene_object* lock = index < Slide_Locks.size() ? Slide_Locks[index].get() : nullptr;
        if (lock == nullptr) continue;
        // The lock is hidden before the slide is looked up, so it goes even where the slide entry
        // is empty.
        lock->set_active(false);
        engine::scene_object* slide = Slides[index].get();
        if (slide == nullptr) continue;
        if (engine::scene_object* look = slide->child(locked_look)) look->set_active(false);
        if (auto* button = slide->get_component<engine::ui_button>()) button->set_interactable(true);
    }
}

// Slide i sits at s * i and owns half a step to either side. With 5 slides s is 0.25, so slide 2
// owns values above 0.375 up to and including 0.625. The open lower end keeps a value on the
// border from matching two slides; slide 0 starts at -0.125 and so still takes 0, and the last
// window is cut at 1.
bool SliderMenu::in_window(float v, float s, int i) {
    const float lower = s * 0.5f + s * static_cast<float>(i - 1);
    const float upper = engine::mathf::clamp01(s * 0.5f + s * static_cast<float>(i));
    return v > lower && v <= upper;
}

// Gives null for a scroll type other than the two, and when the handle is empty, so callers have
// to test the result.
engine::ui_scrollbar* SliderMenu::mode_scrollbar() const {
    if (ScrollType == scrolltype::Vertical) return VerticalScrollbar.get();
    if (ScrollType == scrolltype::Horizontal) return HorizontalScrollbar.get();
    return nullptr;
}

void SliderMenu::on_frame() {
    const int count = static_cast<int>(Slides.size());
    n = static_cast<float>(count - 1);
    // Slides are spread evenly over the scrollbar's range from 0 to 1: 5 slides give a step of
    // 0.25. It is worked out anew each frame because the slide list may change, and magnet and the
    // button calls use the stored result.
    ScrollStep = 1.0f / static_cast<float>(count - 1); // infinite with one slide

    engine::ui_scroll_view* view = nullptr;
    if (engine::scene_object* o = ScrollObject.get()) view = o->get_component<engine::ui_scroll_view>();

    if (ScrollType == scrolltype::Vertical) {
        if (engine::canvas* c = SliderMenuCanvas.get())
            if (auto* scaler = c->object().get_component<engine::canvas_scaler>()) {
                scaler->set_match(1);
                // Sizes the reference height to hold SlidesInView slides with their margins: a
                // height of 300, margins of 10 and 10 and 3 slides in view give 960. The reference
                // width is kept.
                const float height = (SlideSize.y + SlideMargin.x + SlideMargin.z) * static_cast<float>(SlidesInView);
                scaler->set_reference_resolution({scaler->reference_resolution().x, height});
            }
        if (view != nullptr) {
            view->set_vertical_scrollbar(VerticalScrollbar);
            // With the scrollbar hidden, the view's vertical flag stays as it was instead of being
            // cleared.
            if (ShowVerticalScrollbar) view->set_vertical(true);
            view->set_horizontal(false);
        }
        if (engine::ui_scrollbar* bar = VerticalScrollbar.get()) bar->object().set_active(ShowVerticalScrollbar);
        if (engine::ui_scrollbar* bar = HorizontalScrollbar.get()) bar->object().set_active(false);

        // Without a scrollbar the value counts as 0, which makes slide 0 the active one.
        const float v = VerticalScrollbar ? VerticalScrollbar->value() : 0.0f;
        for (int i = 0; i < count; ++i) {
            if (engine::scene_object* slide = Slides[static_cast<std::size_t>(i)].get())
                if (auto* r = slide->get_component<engine::rect_transform>()) r->set_size(SlideSize);
            if (in_window(v, ScrollStep, i)) lay_out(i);
        }
    } else if (ScrollType == scrolltype::Horizontal) {
        if (view != nullptr) {
            view->set_horizontal_scrollbar(HorizontalScrollbar);
            if (ShowHorizontalScrollbar) view->set_horizontal(true);
            view->set_vertical(false);
        }
        if (engine::ui_scrollbar* bar = HorizontalScrollbar.get()) bar->object().set_active(ShowHorizontalScrollbar);
        if (engine::ui_scrollbar* bar = VerticalScrollbar.get()) bar->object().set_active(false);
    } else {
        // Without a direction there is no scrollbar to move, so the magnet and the buttons are
        // skipped as well.
        return;
    }
    magnet();
    if (ScrollWithButtons) buttons();
}

// Compares indices: a slide below the active one takes the Previous set, one above it the Next
// set. The lists follow the field order of state_look.
SliderMenu::state_look SliderMenu::look_of(int j, int active) const {
    if (j == active)
        return {ActivePositionAnimation, ActiveOffset,   ActiveOffsetTransition,
                ActiveScaleAnimation,    ActiveScale,    ActiveScaleTransition,
                ActiveRotateAnimation,   ActiveRotation, ActiveRotationTransition,
                ActiveColorAnimation,    ActiveColor,    ActiveColorTransition};
    if (j < active)
        return {PreviousPositionAnimation, PreviousOffset,   PreviousOffsetTransition,
                PreviousScaleAnimation,    PreviousScale,    PreviousScaleTransition,
                PreviousRotateAnimation,   PreviousRotation, PreviousRotationTransition,
                PreviousColorAnimation,    PreviousColor,    PreviousColorTransition};
    return {NextPositionAnimation, NextOffset,   NextOffsetTransition,
            NextScaleAnimation,    NextScale,    NextScaleTransition,
            NextRotateAnimation,   NextRotation, NextRotationTransition,
            NextColorAnimation,    NextColor,    NextColorTransition};
}

void SliderMenu::lay_out(int active) {
    const int count = static_cast<int>(Slides.size());
    for (int j = 0; j < count; ++j) place(j, look_of(j, active));
    // Once the slides are placed, the active one moves to the last position among its siblings; an
    // object without a parent is left alone.
    if (engine::scene_object* slide = Slides[static_cast<std::size_t>(active)].get()) {
        engine::transform& t = slide->transform();
        if (engine::transform* parent = t.parent()) t.set_sibling_index(parent->child_count() - 1);
    }
    // buttons() reads both flags later in the same frame. With 5 slides, slide 0 turns the
    // previous button off and slide 4 the next one.
    PreviousButtonActive = active != 0;
    NextButtonActive = active != count - 1;
}

void SliderMenu::place(int j, const state_look& look) {
    engine::scene_object* slide = Slides[static_cast<std::size_t>(j)].get();
    if (slide == nullptr) return;
    engine::transform& t = slide->transform();
    const float jf = static_cast<float>(j);
    // SlidesInView of 3 or 4 both give 1, and the row is shifted up by that many slide pitches.
    const int q = (SlidesInView - 1) / 2; // the fraction dropped
    // For a height of 300, SlideMargin.x 10, SlideMargin.z 20 and 3 slides in view, slide 0 lands
    // at 150 + 20 + 330 = 500 and slide 1 at 450 + 10 + 40 + 330 = 830, a pitch of 330.
    const float y = SlideSize.y * (2.0f * jf + 1.0f) / 2.0f + SlideMargin.x * jf + SlideMargin.z * (jf + 1.0f) +
                    (SlideSize.y + SlideMargin.z + SlideMargin.x) * static_cast<float>(q);
    const float width = SliderMenuCanvas ? SliderMenuCanvas->size().x : 0.0f;
    float x = width / 2.0f + look.offset;
    // Starts from the present position, so the slide closes in step by step: from 100 towards 200
    // with a transition of 0.1 it goes to 110, then 119.
    if (look.position_animation) x = engine::mathf::lerp(t.position().x, x, look.offset_transition);
    t.set_position({x, y, slide_depth});

    engine::vec3 scale{look.scale.x, look.scale.y, 0};
    if (look.scale_animation) {
        const engine::vec3 now = t.local_scale();
        scale = {engine::mathf::lerp(now.x, look.scale.x, look.scale_transition),
                 engine::mathf::lerp(now.y, look.scale.y, look.scale_transition), 0};
    }
    t.set_local_scale(scale);

    engine::vec3 angles = look.rotation;
    if (look.rotate_animation) {
        const engine::vec3 now = t.euler_angles();
        // Each angle is blended as a plain number, so going from 350 to 10 passes through 180 and
        // not through 0.
        angles = {engine::mathf::lerp(now.x, look.rotation.x, look.rotation_transition),
                  engine::mathf::lerp(now.y, look.rotation.y, look.rotation_transition),
                  engine::mathf::lerp(now.z, look.rotation.z, look.rotation_transition)};
    }
    t.set_euler_angles(angles);

    engine::ui_graphic* tinted = slide->get_component<engine::ui_image>();
    // An image is preferred and a raw image is the fallback; a slide with neither keeps its
    // colours.
    if (tinted == nullptr) tinted = slide->get_component<engine::ui_raw_image>();
    if (tinted != nullptr) {
        engine::colour c = look.color;
        if (look.color_animation) c = engine::colour::lerp(tinted->color(), look.color, look.color_transition);
        tinted->set_color(c);
    }
}

void SliderMenu::magnet() {
    // The pull rests while the pointer is held, so it does not work against a drag.
    if (!SliderMagnet || engine::pointer_state::held()) return;
    engine::ui_scrollbar* bar = mode_scrollbar();
    if (bar == nullptr) return;
    const int count = static_cast<int>(Slides.size());
    for (int i = 0; i < count; ++i) {
        const float v = bar->value();
        if (!in_window(v, ScrollStep, i)) continue;
        // Moves the value part of the way to the centre of its window: with a step of 0.25, a
        // value of 0.3 and a transition of 0.1 it becomes 0.295. The result stays in the same
        // window, so later passes of the loop find no second match.
        bar->set_value(v + (ScrollStep * static_cast<float>(i) - v) * engine::mathf::clamp01(MagnetTransition));
    }
}

void SliderMenu::buttons() {
    style_button(PreviousButtonObject, PreviousButtonImage, PreviousButtonActive);
    style_button(NextButtonObject, NextButtonImage, NextButtonActive);

    // Holding the pointer ends a running glide, so the user's drag wins. Otherwise the flag stays
    // up and the bar keeps closing in on the target.
    if (engine::pointer_state::held()) ButtonClicked = false;
    if (ButtonClicked)
        if (engine::ui_scrollbar* bar = mode_scrollbar()) {
            const float v = bar->value();
            // With the target at 0.5, the value at 0.25 and a transition of 0.2 the bar moves to
            // 0.3. If SliderMagnet is on, magnet() has already pulled the bar in this frame, so
            // the two movements add up.
            bar->set_value(v + (k - v) * engine::mathf::clamp01(ButtonTransition));
        }

    // Button positions are measured from the middle of the canvas. For a height of 1000, buttons
    // 100 high and margins of 20, the previous button sits at 50 - 500 + 20 = -430 and the next
    // one at 430. The margin is capped at 450, which would bring either button to the middle.
    const engine::vec2 size = SliderMenuCanvas ? SliderMenuCanvas->size() : engine::vec2{};
    const float w = size.x, h = size.y;
    const engine::vec2 p = rect_size(PreviousButtonObject), q = rect_size(NextButtonObject);
    engine::vec3 previous_at, next_at;
    if (ScrollType == scrolltype::Vertical) {
        // Both bounds use the previous button's size.
        previous_at = {0, p.y / 2 - h / 2 + clamp_to(PreviousButtonMargin.z, 0, h / 2 - p.y / 2), 0};
        next_at = {0, h / 2 - q.y / 2 - clamp_to(NextButtonMargin.x, 0, h / 2 - p.y / 2), 0};
    } else {
        // The same sum along the width: 800 wide, a button of 100 and a margin of 30 give 50 - 400
        // + 30 = -320.
        previous_at = {p.x / 2 - w / 2 + clamp_to(PreviousButtonMargin.w, 0, w / 2 - p.x / 2), 0, 0};
        next_at = {w / 2 - q.x / 2 - clamp_to(NextButtonMargin.y, 0, w / 2 - p.x / 2), 0, 0};
    }
    if (engine::scene_object* o = PreviousButtonObject.get()) o->transform().set_local_position(previous_at);
    if (engine::scene_object* o = NextButtonObject.get()) o->transform().set_local_position(next_at);
}

// Sets the glide target one step on from the bar's present value, not from the last target: at
// 0.25 with a step of 0.25 it is 0.5, and at 1 it stays 1. Without a scrollbar the step counts
// from the last target. buttons() does the moving, so nothing glides unless ScrollWithButtons is
// on.
void SliderMenu::NextButton() {
    engine::ui_scrollbar* bar = mode_scrollbar();
    const float v = bar != nullptr ? bar->value() : k;
    k = engine::mathf::clamp01(v + ScrollStep);
    ButtonClicked = true;
}

void SliderMenu::PreviousButton() {
    engine::ui_scrollbar* bar = mode_scrollbar();
    const float v = bar != nullptr ? bar->value() : k;
    // The clamp holds the target at 0 when the first slide is already reached.
    k = engine::mathf::clamp01(v - ScrollStep);
    ButtonClicked = true;
}

const engine::call_table* SliderMenu::calls() const {
    // Built on the first call and shared by all instances; the strings are the names these
    // operations are called by, so they have to be kept when a method is renamed.
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("NextButton", &SliderMenu::NextButton),
                                           engine::bind_call("PreviousButton", &SliderMenu::PreviousButton),
                                           engine::bind_call("Rese_ui", &SliderMenu::Rese_ui)}};
    return &table;
}
