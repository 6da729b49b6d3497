/*
 * Checks the record of draw calls and two other pieces of render state, the sky setting and
 * particle playback. A component draws from on_draw() during a world step, and the recorder keeps
 * those calls until the next frame or a new world clears them. The recorder and the render
 * settings are reached through static calls, so what they hold is not tied to one world object.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/render/draw_recorder.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"

namespace {

using engine::draw_recorder;

class drawer : public engine::component_of<drawer> {
public:
    void on_draw() override {
        draw_recorder::draw_texture({10, 20, 30, 40}, image, engine::colour::red(), 2);
        // Leaves out tint and depth, so the test can see the default tint, white; a null image is
        // recorded like any other call.
        draw_recorder::draw_texture({0, 0, 5, 5}, nullptr);
    }
    // Shared so that the test can compare the recorded image with this one by pointer.
    std::shared_ptr<engine::texture> image = std::make_shared<engine::texture>("swatch", 1, 1);
};

TEST(draw_recorder, keeps_the_calls_of_the_frame_that_drew_until_the_next_frame_starts) {
    engine::world w;
    auto& d = w.create_object("picker").add_component<drawer>();
    w.step(0.02f);
    // Read before the next step; after each later step the test asks for the list again.
    const auto& calls = draw_recorder::frame_calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].area, (engine::rect{10, 20, 30, 40}));
    EXPECT_EQ(calls[0].image, d.image);
    EXPECT_EQ(calls[0].tint, engine::colour::red());
    EXPECT_EQ(calls[0].depth, 2);
    EXPECT_EQ(calls[1].tint, engine::colour::white());

    w.step(0.02f);
    EXPECT_EQ(draw_recorder::frame_calls().size(), 2u) << "cleared each frame, not piled up";
    d.set_enabled(false);
    // Nothing draws in this frame, yet the old calls must go: clearing does not depend on a new
    // call coming in.
    w.step(0.02f);
    EXPECT_TRUE(draw_recorder::frame_calls().empty());
}

TEST(draw_recorder, a_new_world_starts_with_no_calls) {
    {
        engine::world w;
        // Drawn outside any step, and still recorded at once.
        draw_recorder::draw_texture({0, 0, 1, 1}, nullptr);
        EXPECT_EQ(draw_recorder::frame_calls().size(), 1u);
    }
    engine::world next;
    EXPECT_TRUE(draw_recorder::frame_calls().empty());
}

TEST(render_settings, the_sky_is_kept_until_changed_or_reset) {
    auto night = std::make_shared<engine::material>("night");
    engine::render_settings::set_skybox(night);
    EXPECT_EQ(engine::render_settings::skybox(), night);
    // Also leaves no sky behind for tests that run later in the same process.
    engine::render_settings::reset();
    EXPECT_EQ(engine::render_settings::skybox(), nullptr);
}

TEST(particle_system, plays_when_switched_on_for_its_duration_on_game_time) {
    engine::world w;
    auto& o = w.create_object("explosion");
    // Off while the component is added, so playback cannot begin before loop and duration are set.
    o.set_active(false);
    auto& p = o.add_component<engine::particle_system>();
    p.set_loop(false);
    p.set_duration(1);
    EXPECT_FALSE(p.is_playing());
    o.set_active(true);
    EXPECT_TRUE(p.is_playing());
    w.set_time_scale(0);
    // Twice the duration passes, but at a time scale of 0 none of it is game time.
    w.run_seconds(2, 0.5f);
    EXPECT_TRUE(p.is_playing()) << "held by a time scale of 0";
    w.set_time_scale(1);
    w.run_seconds(1, 0.5f);
    EXPECT_FALSE(p.is_playing());
    p.play();
    // Switching the object on was the first play, the call above the second.
    EXPECT_EQ(p.play_count(), 2);
    o.set_active(false);
    EXPECT_FALSE(p.is_playing());
}

} // namespace
