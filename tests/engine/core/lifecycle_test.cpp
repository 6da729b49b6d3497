#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

using engine::world;

std::vector<std::string>* journal = nullptr;

// Writes every step it receives into the shared journal, prefixed with its label.
class recorder : public engine::component_of<recorder> {
public:
    explicit recorder(std::string label = "r") : label_(std::move(label)) {}
    void on_create() override { note("create"); }
    void on_activate() override { note("activate"); }
    void on_first_frame() override { note("first"); }
    void on_frame() override { note("frame"); }
    void on_physics_step() override { note("physics"); }
    void on_after_frame() override { note("after"); }
    void on_draw() override { note("draw"); }
    void on_deactivate() override { note("deactivate"); }
    void on_destroy() override { note("destroy"); }

private:
    void note(const char* step) {
        if (journal != nullptr) journal->push_back(label_ + ":" + step);
    }
    std::string label_;
};

class lifecycle : public ::testing::Test {
protected:
    lifecycle() { journal = &log_; }
    ~lifecycle() override { journal = nullptr; }
    std::vector<std::string> take() { return std::exchange(log_, {}); }
    std::vector<std::string> log_;
    world w;
};

using list = std::vector<std::string>;

TEST_F(lifecycle, steps_run_in_the_documented_order) {
    auto& o = w.create_object("a");
    o.add_component<recorder>("a");
    EXPECT_EQ(take(), (list{"a:create", "a:activate"}));

    w.time().fixed_delta = 0.02f;
    w.step(0.02f);
    EXPECT_EQ(take(), (list{"a:first", "a:frame", "a:after", "a:draw"}))
        << "no physics step before the first frame step";
    w.step(0.02f);
    EXPECT_EQ(take(), (list{"a:physics", "a:frame", "a:after", "a:draw"}));

    o.set_active(false);
    EXPECT_EQ(take(), (list{"a:deactivate"}));
    w.step(0.02f);
    EXPECT_TRUE(take().empty());
    o.set_active(true);
    EXPECT_EQ(take(), (list{"a:activate"})) << "creation runs once";

    w.destroy(o);
    EXPECT_TRUE(take().empty()) << "destruction is deferred to the end of the frame";
    w.step(0.02f);
    EXPECT_EQ(take(), (list{"a:deactivate", "a:destroy"})) << "a destroyed object gets no further steps";
}

TEST_F(lifecycle, order_within_a_step_is_add_order_across_objects) {
    auto& a = w.create_object("a");
    auto& b = w.create_object("b");
    b.add_component<recorder>("b1");
    a.add_component<recorder>("a1");
    b.add_component<recorder>("b2");
    take();
    w.step(0.01f);
    EXPECT_EQ(take(), (list{"b1:first", "a1:first", "b2:first", "b1:frame", "a1:frame", "b2:frame", "b1:after",
                            "a1:after", "b2:after", "b1:draw", "a1:draw", "b2:draw"}));
}

TEST_F(lifecycle, inactive_object_creates_its_components_when_first_switched_on) {
    auto& parent = w.create_object("p");
    parent.set_active(false);
    auto& child = w.create_object("c", &parent);
    child.add_component<recorder>("c");
    EXPECT_FALSE(child.active_in_hierarchy());
    EXPECT_TRUE(take().empty());
    parent.set_active(true);
    EXPECT_EQ(take(), (list{"c:create", "c:activate"}));
}

TEST_F(lifecycle, switched_off_component_keeps_no_frame_steps_but_object_stays) {
    auto& o = w.create_object("a");
    auto& r = o.add_component<recorder>("a");
    w.step(0.01f);
    take();
    r.set_enabled(false);
    EXPECT_EQ(take(), (list{"a:deactivate"}));
    w.step(0.01f);
    EXPECT_TRUE(take().empty());
    r.set_enabled(true);
    EXPECT_EQ(take(), (list{"a:activate"}));
}

TEST_F(lifecycle, scene_build_creates_every_object_before_any_creation_step) {
    class finder : public engine::component_of<finder> {
    public:
        void on_create() override { found = engine::the_world().find("late") != nullptr; }
        bool found = false;
    };
    w.begin_build();
    auto& first = w.create_object("first");
    auto& f = first.add_component<finder>();
    w.create_object("late");
    EXPECT_FALSE(f.found);
    w.end_build();
    EXPECT_TRUE(f.found);
}

TEST_F(lifecycle, component_added_during_a_frame_step_starts_next_frame) {
    class spawner : public engine::component_of<spawner> {
    public:
        void on_frame() override {
            if (!done) object().add_component<recorder>("late");
            done = true;
        }
        bool done = false;
    };
    w.create_object("s").add_component<spawner>();
    w.step(0.01f);
    EXPECT_EQ(take(), (list{"late:create", "late:activate"}));
    w.step(0.01f);
    EXPECT_EQ(take(), (list{"late:first", "late:frame", "late:after", "late:draw"}));
}

} // namespace

namespace {

TEST(frame_hooks, a_hook_may_add_hooks_while_hooks_run) {
    engine::world w;
    int late_runs = 0;
    int adds = 0;
    w.add_phase_hook(engine::frame_phase::input, [&] {
        // Enough additions to force any growing storage to move.
        if (adds++ < 1) {
            for (int i = 0; i < 64; ++i) w.add_phase_hook(engine::frame_phase::input, [&] { ++late_runs; });
        }
    });
    w.step(0.01f);
    EXPECT_EQ(late_runs, 0) << "hooks added during a phase first run in the next frame";
    w.step(0.01f);
    EXPECT_EQ(late_runs, 64);
}

} // namespace
