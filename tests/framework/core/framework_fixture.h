#pragma once
// A fresh run for each test: the statics of every layer linked reset, the project's layer table, one world.
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/statics.h"
#include "engine/core/world.h"
#include "framework/core/values/layer_names.h"

namespace framework_tests {

class FrameworkFixture : public ::testing::Test {
protected:
    static constexpr float frame = 0.02f; // seconds

    static bool Reset() {
        engine::statics::reset_all();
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
