#pragma once
// A fresh run for each test: the framework's statics reset, the project's layer table, one world.
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/core/world.h"
#include "framework/core/singleton/statics_reset.h"
#include "framework/core/values/layer_names.h"

namespace framework_tests {

class FrameworkFixture : public ::testing::Test {
protected:
    static constexpr float frame = 0.02f; // seconds

    static bool Reset() {
        TarvikFPSRuntime::ResetFrameworkStaticsForTests();
        TarvikFPSRuntime::LayerNames::ResetToProjectTable();
        return true;
    }
    void Frames(int n) { w.run_frames(n, frame); }
    void Seconds(double s) { w.run_seconds(s, frame); }
    void OffAndroid() { engine::application::current().set_platform(engine::platform::desktop); }

    bool reset_ = Reset();
    engine::world w;
};

} // namespace framework_tests
