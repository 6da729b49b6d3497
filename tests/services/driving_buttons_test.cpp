/*
 * Checks that the layout number is read from the store when the component becomes active, so a
 * value stored later shows only after the object has been switched off and on.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "services/driving_buttons.h"

namespace {

using engine::world;
using services::driving_buttons;

TEST(driving_buttons, take_the_stored_layout_each_time_they_are_shown) {
    world w;
    engine::memory_store store;
    auto& canvas = w.create_object("controls");
    auto& buttons = canvas.add_component<driving_buttons>(store);
    EXPECT_EQ(buttons.layout(), 0) << "absent key: layout 0";

    store.set_int(driving_buttons::controls_key, 2);
    EXPECT_EQ(buttons.layout(), 0) << "read when shown, not at every change";
    // This off and on is the second showing; without it layout() would still give 0.
    canvas.set_active(false);
    canvas.set_active(true);
    EXPECT_EQ(buttons.layout(), 2);
}

} // namespace
