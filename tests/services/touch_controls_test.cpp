/*
 * Tests virtual buttons and axes as a game reads them from frame to frame. Calls such as press(),
 * hold() and set_axis() only queue a change, and the world's step applies the queue in order
 * before the states are read. The helper run() ties this together: it lets a script queue changes,
 * steps the world and records the state of "Fire" as a short string. Each world has its own
 * controls, which are created on first use.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "services/touch_controls.h"

namespace {

using engine::world;
using services::touch_controls;

constexpr float frame = 1.0f / 60.0f;

// The three button states of one frame, written "down held up" as 0/1.
std::string states(const touch_controls& t, const char* name) {
    // "110" is the frame a button goes down, "010" a later frame while held, "001" the frame it
    // comes up and "000" rest.
    return std::string{t.button_down(name) ? '1' : '0', t.button(name) ? '1' : '0', t.button_up(name) ? '1' : '0'};
}

// Runs frames and records the states each frame; script[i] runs before frame i.
template <class F>
std::vector<std::string> run(world& w, int frames, F script) {
    touch_controls& t = touch_controls::current();
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i) {
        // The script has to run before the step. What it queues for frame i is then already
        // visible in entry i of the result.
        script(t, i);
        w.step(frame);
        out.push_back(states(t, "Fire"));
    }
    return out;
}

TEST(touch_controls, press_is_down_for_exactly_one_frame_and_up_the_next) {
    world w;
    auto seen = run(w, 4, [](touch_controls& t, int i) {
        // Queued before frame 1, the press gives "110" there. Without any release call it ends by
        // itself in frame 2, giving "001".
        if (i == 1) t.press("Fire");
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"000", "110", "001", "000"}));
}

TEST(touch_controls, hold_stays_held_until_released_once) {
    world w;
    auto seen = run(w, 6, [](touch_controls& t, int i) {
        if (i == 0) t.hold("Fire");
        if (i == 3) t.release("Fire");
        // A second release must not produce another "001", or the game would see the button come
        // up twice.
        if (i == 4) t.release("Fire"); // already up: no second release
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"110", "010", "010", "001", "000", "000"}));
}

TEST(touch_controls, changes_wait_for_the_input_phase) {
    world w;
    touch_controls& t = touch_controls::current();
    t.press("Fire");
    t.set_axis("Vertical", 0.5f);
    // The press and the axis value are queued but not applied, so code reading between two steps
    // sees the old state.
    EXPECT_FALSE(t.button_down("Fire"));
    EXPECT_EQ(t.axis("Vertical"), 0.0f);
    w.step(frame);
    EXPECT_TRUE(t.button_down("Fire"));
    EXPECT_EQ(t.axis("Vertical"), 0.5f);
    EXPECT_EQ(t.axis_raw("Vertical"), 0.5f);
}

TEST(touch_controls, changes_of_one_frame_apply_in_order) {
    struct row {
        const char* what;
        std::vector<const char*> ops;
        std::vector<std::string> expected; // this frame, next frame
    };
    // Going down and up within one frame still shows both edges, hence "101": down and up are set,
    // held is not. The last operation decides the next frame: a hold after a press cancels the
    // automatic release ("010"), while a press after a hold brings it back ("001").
    const std::vector<row> rows = {
        {"hold then release", {"hold", "release"}, {"101", "000"}},
        {"press then hold keeps it held", {"press", "hold"}, {"110", "010"}},
        {"release of a pressed button", {"press", "release"}, {"101", "000"}},
        {"press of a held button", {"hold", "press"}, {"110", "001"}},
    };
    for (const row& r : rows) {
        world w;
        auto seen = run(w, 2, [&](touch_controls& t, int i) {
            if (i != 0) return;
            for (const char* op : r.ops) {
                const std::string o = op;
                if (o == "hold")
                    t.hold("Fire");
                else if (o == "press")
                    t.press("Fire");
                else
                    t.release("Fire");
            }
        });
        EXPECT_EQ(seen, r.expected) << r.what;
    }
}

TEST(touch_controls, axis_holds_its_value_until_changed_and_stays_in_range) {
    world w;
    touch_controls& t = touch_controls::current();
    t.set_axis("Horizontal", -0.25f);
    w.run_frames(3, frame);
    EXPECT_EQ(t.axis("Horizontal"), -0.25f);
    // Out of range values are cut to the nearest bound, here 4 to 1. NaN has no nearest bound, so
    // it becomes 0, the axis at rest, and the warning names the axis.
    t.set_axis("Horizontal", 4.0f);
    w.step(frame);
    EXPECT_EQ(t.axis("Horizontal"), 1.0f);
    engine::log_capture cap;
    t.set_axis("Horizontal", std::numeric_limits<float>::quiet_NaN());
    w.step(frame);
    EXPECT_EQ(t.axis("Horizontal"), 0.0f);
    EXPECT_TRUE(cap.contains(engine::log_level::warning, "Horizontal"));
}

TEST(touch_controls, unknown_names_read_as_no_input) {
    world w;
    touch_controls& t = touch_controls::current();
    w.step(frame);
    // Reading a name that was never set needs no registration and gives the same answer as a
    // control at rest.
    EXPECT_EQ(t.axis("Mouse X"), 0.0f);
    EXPECT_FALSE(t.button_down("Jump"));
    EXPECT_FALSE(t.button("Jump"));
    EXPECT_FALSE(t.button_up("Jump"));
}

TEST(touch_controls, each_world_starts_with_released_controls) {
    {
        world w;
        touch_controls::current().hold("Fire");
        w.step(frame);
        EXPECT_TRUE(touch_controls::current().button("Fire"));
    }
    world w;
    // existing() only looks, while current() creates the controls when there are none. It
    // therefore has to be asked first, or it could not show that nothing came over from the old
    // world.
    EXPECT_EQ(touch_controls::existing(), nullptr);
    w.step(frame);
    EXPECT_FALSE(touch_controls::current().button("Fire"));
}

} // namespace
