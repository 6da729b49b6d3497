// Counts heap allocations over frames of a warmed-up world: objects with frame steps, delayed calls, routines and
// rigid bodies falling onto ground with a trigger must run without asking the heap; so must a navigation agent's
// planning, also the first plan that reaches its target after plans that did not.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"

namespace {
// Both atomics are constant-initialised, so an operator new that runs during static
// initialisation, before main, already reads valid values.
std::atomic<long> allocations{0};
std::atomic<bool> counting{false};

// A size of zero is raised to 1 because malloc(0) may return null, which would be taken here for
// exhausted memory and thrown as bad_alloc. The request is counted before malloc runs.
void* counted(std::size_t n) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
} // namespace

// These replacements hold for the whole test program, including the engine and the test library,
// so counting stays off outside the measured frames. New and delete are replaced as a set because
// memory from malloc must go back through free.
void* operator new(std::size_t n) { return counted(n); }
void* operator new[](std::size_t n) { return counted(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

class ticking : public engine::component_of<ticking> {
public:
    void on_create() override {
        invoke("remind", 0.5f);
        start_routine(loop());
    }
    void on_frame() override { ++frames; }
    // The call arms itself again, so one is pending at a time and it fires about every half
    // second.
    void remind() { invoke("remind", 0.5f); }
    // The loop never returns, so one coroutine keeps alternating between the frame wait and the
    // timed wait.
    engine::routine loop() {
        while (true) {
            co_await engine::next_frame{};
            co_await engine::wait_seconds{0.1};
        }
    }
    const engine::call_table* calls() const override {
        // The table is built on the first call and shared by the instances; later calls only
        // return its address.
        static const engine::call_table table{nullptr, {engine::bind_call("remind", &ticking::remind)}};
        return &table;
    }
    long frames = 0;
};

// Every frame: look-ups by name, tag and type, delayed calls made and cancelled, a long wait started and
// stopped, and a pooled object switched off or on.
class seeker : public engine::component_of<seeker> {
public:
    void on_frame() override {
        auto& w = engine::the_world();
        // Each of the four look-ups adds 1 when it hits, so a frame in which they succeed adds 4
        // to found.
        found += w.find("gate") != nullptr;
        found += w.find_with_tag("Finish") != nullptr;
        found += w.find_object_of_type<ticking>() != nullptr;
        found += object().get_component<seeker>() != nullptr;
        w.for_each_root([this](engine::scene_object& root) { roots += root.name() == "gate"; });
        // The 30 second delay is longer than the whole run of 420 frames at 1/60 s, which is 7
        // seconds.
        for (int i = 0; i < 3; ++i) {
            invoke("remind", 30.0f);
            cancel_invoke("remind");
        }
        // On the first frame parked is still a default handle, so stopping a routine that was
        // never started must do no harm.
        stop_routine(parked);
        parked = start_routine(park());
        if (pooled != nullptr) pooled->set_active(!pooled->active_self());
    }
    void remind() {}
    engine::routine park() { co_await engine::wait_real_seconds{100.0}; }
    const engine::call_table* calls() const override {
        static const engine::call_table table{nullptr, {engine::bind_call("remind", &seeker::remind)}};
        return &table;
    }
    engine::scene_object* pooled = nullptr;
    engine::routine_handle parked;
    long found = 0, roots = 0;
};

struct counter : engine::component_of<counter> {
    void on_trigger_enter(engine::collider&) override { ++enters; }
    void on_trigger_exit(engine::collider&) override { ++exits; }
    int enters = 0, exits = 0;
};

TEST(steady_frames, allocate_nothing_once_warm) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "routine frames use the heap under the address sanitizer";
#endif
    engine::world w;
    // Declared after the world it is built on, so it is destroyed before it.
    engine::physics_world physics(w);
    auto& ground = w.create_object("ground");
    ground.add_component<engine::box_collider>().set_size({200, 1, 200});
    // A box 1 high centred at -0.5 has its top face at y = 0.
    ground.transform().set_position({0, -0.5f, 0});
    auto& gate = w.create_object("gate");
    gate.add_component<engine::box_collider>().set_trigger(true);
    gate.add_component<counter>();
    gate.transform().set_position({0, 1, 0});
    gate.set_tag("Finish");
    auto& pooled = w.create_object("pooled");
    pooled.add_component<ticking>();
    auto& looking = w.create_object("seeker").add_component<seeker>();
    looking.pooled = &pooled;
    for (int i = 0; i < 200; ++i) {
        auto& o = w.create_object("object");
        o.add_component<ticking>();
        if (i % 4 == 0) {
            // One object in four gets a body, 50 in all, laid out on a grid. For i = 44, x is 4 *
            // 2 - 20 = -12 and z is 2 * 2 = 4, since 44 / 20 is an integer division.
            o.transform().set_position({static_cast<float>(i % 20) * 2 - 20, 3, static_cast<float>(i / 20) * 2});
            o.add_component<engine::sphere_collider>();
            o.add_component<engine::rigid_body>();
        }
    }
    w.run_frames(300, 1.0f / 60.0f); // bodies settle, buffers reach their size
    allocations = 0;
    counting = true;
    w.run_frames(120, 1.0f / 60.0f);
    // Switched off before the checks, so that memory taken by the test library is not counted.
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    // The totals include the warm-up: 4 * 420 = 1680 hits and 420 visits to the single root named
    // gate. A lower figure would mean that the quiet frames had skipped work.
    EXPECT_EQ(looking.found, 4 * (300 + 120));
    EXPECT_EQ(looking.roots, 300 + 120);
}

TEST(steady_frames, an_agents_first_complete_plan_after_partial_ones_allocates_nothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own bookkeeping uses the heap";
#endif
    engine::world w;
    w.begin_build();
    auto block = [&](const char* name, engine::vec3 at, engine::vec3 size) {
        auto& o = w.create_object(name);
        o.transform().set_position(at);
        o.add_component<engine::box_collider>(size);
    };
    block("Paving", {0, -0.5f, 0}, {40, 1, 40});
    block("Island", {60, -0.5f, 0}, {10, 1, 10}); // walkable, but no way leads there
    w.create_object("Navigation").add_component<engine::nav_mesh_surface>();
    auto& dog = w.create_object("Dog");
    dog.transform().set_position({0, 0, -8});
    auto& agent = dog.add_component<engine::nav_agent>();
    w.end_build();
    agent.set_destination({60, 0, 0}); // partial: nothing of the search is kept
    ASSERT_TRUE(agent.has_path());
    EXPECT_EQ(agent.path().status, engine::nav_path_status::partial);
    allocations = 0;
    counting = true;
    agent.set_destination({5, 0, 10}); // the first search that reaches its target keeps its corridor
    counting = false;
    EXPECT_EQ(agent.path().status, engine::nav_path_status::complete);
    EXPECT_EQ(allocations.load(), 0);
}

// Called by name only in the test below, so its table is first asked for when the component is added.
class bell : public engine::component_of<bell> {
public:
    void ring() { ++rings; }
    const engine::call_table* calls() const override {
        static const engine::call_table table{nullptr, {engine::bind_call("RingTheBellOnce", &bell::ring)}};
        return &table;
    }
    int rings = 0;
};

TEST(steady_frames, a_first_call_by_name_and_a_first_sound_allocate_nothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own bookkeeping uses the heap";
#endif
    engine::world w;
    auto& tower = w.create_object("tower");
    auto& b = tower.add_component<bell>();
    auto& source = tower.add_component<engine::audio_source>();
    const auto clip = std::make_shared<engine::audio_clip>("Bell", 1.0f);
    // The scheduler's lists in use, as in any scene: three calls pending at once, then two of them cancelled.
    ticking* clocks[3];
    for (ticking*& c : clocks) c = &w.create_object("clock").add_component<ticking>();
    w.run_frames(60, 1.0f / 60.0f);
    clocks[1]->cancel_invoke();
    clocks[2]->cancel_invoke();
    w.run_frames(60, 1.0f / 60.0f);
    allocations = 0;
    counting = true;
    b.invoke("RingTheBellOnce", 0.05f);
    source.play_one_shot(clip);
    w.run_frames(6, 1.0f / 60.0f);
    counting = false;
    EXPECT_EQ(b.rings, 1);
    EXPECT_EQ(source.records().size(), 1u);
    EXPECT_EQ(allocations.load(), 0);
}

} // namespace
