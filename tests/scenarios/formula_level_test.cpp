#include <gtest/gtest.h>

#include <iostream>

#include "content/autopilot.h"
#include "scenarios/transport_host.h"
#include "shell/UiManager_formula.h"

namespace {

TEST(formula_level, smoke) {
    engine::log_capture logs;
    transport_test::host h;
    h.store.set_int("_formula", 3);
    h.open("Formula transport City Scene");
    h.world.create_object("Autopilot").add_component<autopilot>();
    h.frames(2);
    ASSERT_TRUE(UiManager_formula::instance);
    EXPECT_EQ(UiManager_formula::instance->LevelIndex, 3);
    EXPECT_TRUE(h.run_until([&] { return h.shown("Mode_05_Level_Completed"); }, 60));
    EXPECT_EQ(h.stored("Currency"), 300);
    std::cout << "time " << h.world.time().time << "\n";
    for (auto& l : logs.lines()) std::cout << l.text << "\n";
    for (auto& e : h.store.entries()) std::cout << e.key << "\n";
}

} // namespace
