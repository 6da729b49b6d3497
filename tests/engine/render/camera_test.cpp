/*
 * Checks how the main camera is chosen, which layers a camera draws and how screen points become
 * rays. The main camera is looked up through a static call, so the tests watch it follow tags,
 * switching off, destruction and the end of a world. The ray test sets the shared screen size
 * first, because the aspect ratio comes from it until a camera has its own.
 */
#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace {

using engine::camera;
using engine::vec3;

TEST(camera, main_is_the_first_running_camera_tagged_main_camera) {
    engine::world w;
    // Made first on purpose: if order alone decided, this camera would be the main one.
    auto& untagged = w.create_object("overlay").add_component<camera>();
    auto& first_obj = w.create_object("first");
    first_obj.set_tag("MainCamera");
    auto& first = first_obj.add_component<camera>();
    auto& second_obj = w.create_object("second");
    second_obj.set_tag("MainCamera");
    auto& second = second_obj.add_component<camera>();
    EXPECT_EQ(camera::main(), &first);
    first.set_enabled(false);
    EXPECT_EQ(camera::main(), &second);
    // The first camera is still disabled, so switching the second one's object off leaves no
    // candidate, and the untagged one does not step in.
    second_obj.set_active(false);
    EXPECT_EQ(camera::main(), nullptr);
    second_obj.set_active(true);
    w.destroy(second_obj);
    // No step has run since the destroy call; the camera stops counting at once.
    EXPECT_EQ(camera::main(), nullptr);
    (void)untagged;
}

TEST(camera, main_camera_of_an_ended_world_is_gone) {
    {
        engine::world w;
        auto& o = w.create_object("cam");
        o.set_tag("MainCamera");
        o.add_component<camera>();
        EXPECT_NE(camera::main(), nullptr);
    }
    engine::world next;
    EXPECT_EQ(camera::main(), nullptr);
}

TEST(camera, culling_mask_decides_the_layers_drawn) {
    engine::world w;
    auto& c = w.create_object("cam").add_component<camera>();
    EXPECT_TRUE(c.draws_layer(0));
    EXPECT_TRUE(c.draws_layer(31));
    // Clears bit 9 and leaves the other 31 set, so layer 8 next to it must still be drawn.
    c.set_culling_mask(~(1u << 9));
    EXPECT_FALSE(c.draws_layer(9));
    EXPECT_TRUE(c.draws_layer(8));
    // Layer 32 has no bit in a 32-bit mask, and shifting by 32 is undefined in C++, so the number
    // has to be ruled out before any shift.
    EXPECT_FALSE(c.draws_layer(32));
}

TEST(camera, screen_point_rays_start_on_the_near_plane_and_spread_with_the_view) {
    engine::world w;
    auto& o = w.create_object("cam");
    o.transform().set_position({0, 1, 0});
    auto& c = o.add_component<camera>();
    engine::screen::current().set_size(200, 100);
    EXPECT_FLOAT_EQ(c.aspect(), 2.0f) << "the screen's until set";
    c.set_field_of_view(90);
    const auto centre = c.screen_point_to_ray({100, 50, 0});
    EXPECT_EQ(centre.direction, (vec3{0, 0, 1}));
    // The camera stands at (0, 1, 0) looking along +z, so the near plane's distance of 0.3 shows
    // up as z.
    EXPECT_EQ(centre.origin, (vec3{0, 1, 0.3f}));
    // With a 90 degree vertical view the top edge looks 45 degrees up.
    const auto top = c.screen_point_to_ray({100, 100, 0});
    // The view's 90 degrees are split evenly about the axis, 45 up and 45 down. Screen y = 100 is
    // the top, so y grows upwards.
    EXPECT_NEAR(vec3::angle(top.direction, vec3{0, 0, 1}), 45.0f, 1e-3f);
    EXPECT_GT(top.direction.y, 0.0f);
    o.transform().set_euler_angles({0, 90, 0});
    // A quarter turn about y carries +z to +x.
    EXPECT_EQ(c.screen_point_to_ray({100, 50, 0}).direction, (vec3{1, 0, 0}));
    c.set_aspect(1);
    EXPECT_FLOAT_EQ(c.aspect(), 1.0f);
    c.reset_aspect();
    EXPECT_FLOAT_EQ(c.aspect(), 2.0f);
}

} // namespace
