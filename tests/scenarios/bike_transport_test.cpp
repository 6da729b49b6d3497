// The motorbike scene driven through the frame loop by the built-in player.
#include <gtest/gtest.h>

#include "bike_modes_host.h"
#include "engine/app/log.h"
#include "engine/ui/ui_text.h"
#include "missions/GameControllerBike.h"
#include "services/car_controller.h"
#include "services/motorbike_camera.h"
#include "shell/UiManagerBike.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"

namespace {

using bike_modes::host;

constexpr std::string_view complete_panel = "Mode_02_Level_Complete_Pannel";
constexpr std::string_view fail_panel = "Mode_02__Level_Fail_Pannel";

struct BikeScene : ::testing::Test {
    host h;
    void play_level(int level) {
        h.store.set_int(store_keys::BikeTransfer, level);
        h.load(scene_names::BikeTransportCity);
        h.autoplay();
    }
    bool until_complete(int max_frames = 60 * 60) {
        return h.run_until([this] { return h.shown(complete_panel); }, max_frames);
    }
};

TEST_F(BikeScene, TwoMotorbikeLevelHandsTheBikeViewOverAndWins) {
    play_level(0);
    engine::log_capture log;
    ASSERT_TRUE(until_complete());
    EXPECT_FALSE(h.shown(fail_panel));
    EXPECT_EQ(h.stored(store_keys::Currency), 300);
    EXPECT_TRUE(log.contains("count= 2"));
}

} // namespace
