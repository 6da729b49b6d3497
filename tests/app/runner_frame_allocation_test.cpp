// The runner's own work in a frame asks nothing of the heap, and a scene that is gone leaves nothing behind in it:
// restarting a level again and again keeps the same number of watched panels.
#include <gtest/gtest.h>

#include <ostream>
#include <streambuf>

#include "session_on.h"

// The counting allocation functions of the benchmarks serve this program too.
#include "bench/alloc_counter_impl.h"

namespace {

// Takes the trace's characters and keeps none, so that writing a line costs the test's stream no room.
struct discarding_buffer : std::streambuf {
    int overflow(int c) override { return c; }
};

struct session_on : support::session_on {
    session_on(const char* scene, int level) : support::session_on(scene, level) {
        // Lines still go through the runner's whole path; only the test's copy of them is dropped.
        static_cast<std::ostream&>(out).rdbuf(&dropped);
    }
    ~session_on() { static_cast<std::ostream&>(out).rdbuf(nullptr); }
    discarding_buffer dropped;
    // Allocations of the runner's own work around the game's frames (the game's own are not counted).
    std::size_t runner_allocations_over(int frames) {
        std::size_t counted = 0;
        for (int i = 0; i < frames; ++i) {
            std::size_t before = bench::allocations.load();
            session->before_frame();
            counted += bench::allocations.load() - before;
            session->host().frame();
            before = bench::allocations.load();
            session->after_frame();
            counted += bench::allocations.load() - before;
        }
        return counted;
    }
};

// The countdown's text lines are written every second of these frames.
TEST(runner_frame, the_runner_s_own_work_in_a_warm_level_allocates_nothing) {
    for (const char* scene : {"GamePlayParkingMode", "Formula transport City Scene"}) {
        session_on s(scene, 0);
        s.runner_allocations_over(120); // warm-up: the level's start and its first lines
        EXPECT_EQ(s.runner_allocations_over(600), 0u) << scene;
    }
}

TEST(runner_frame, restarting_a_level_keeps_nothing_of_the_scenes_that_went) {
    session_on s("Formula transport City Scene", 0);
    s.runner_allocations_over(5);
    const std::size_t watched = s.session->watched("panel");
    ASSERT_GT(watched, 3u);
    for (int restart = 0; restart < 40; ++restart) {
        s.session->host().scenes().load("Formula transport City Scene");
        s.runner_allocations_over(3);
        ASSERT_EQ(s.session->watched("panel"), watched) << "after restart " << restart;
    }
}

} // namespace
