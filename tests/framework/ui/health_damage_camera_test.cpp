// The damage overlay: it starts at startHealthPoint and ends one point above, eases the image's opacity by every
// band that holds the health, keeps its opacity between runs, and does nothing without a health or an image.
#include <gtest/gtest.h>

#include "engine/ui/ui_image.h"
#include "framework/characters/health/object_health.h"
#include "framework/core/framework_fixture.h"
#include "framework/ui/health_damage_camera.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::UI::HealthDamageCamera;
using TarvikFPSRuntime::UI::HealthDamageCameraValue;

// Wires a health, an image and the overlay together before the first frame, so a test only changes
// the health and steps frames. The expected values imply a frame of 0.02 seconds: a speed of 10
// covers 0.2 of the remaining way per frame.
class HealthDamageCameraTest : public FrameworkFixture {
protected:
    HealthDamageCameraTest() {
        health = &w.create_object("Player").add_component<TarvikFPSRuntime::ObjectHealth>();
        image = &w.create_object("Damage Image").add_component<engine::ui_image>();
        // The opacity begins at 0.7 and the colour is red, so a test can see that the overlay
        // clears the one and keeps the other.
        image->set_color(engine::colour{1, 0, 0, 0.7f});
        overlay = &w.create_object("Damage Overlay").add_component<HealthDamageCamera>();
        overlay->healthSystem = health;
        overlay->damageImage = *image;
        overlay->startHealthPoint = 50;
        // 0..30: toward 0.8 at 5 per second; 20..50: toward 0.4 at 10 per second (20..30 is in both).
        overlay->healthRanges = {HealthDamageCameraValue(0, 0, 30, 5.0f), HealthDamageCameraValue(0, 20, 50, 10.0f)};
        // The first constructor argument is the alpha. It was passed as 0 above, and the
        // fractional targets are filled in here.
        overlay->healthRanges[0].alpha = 0.8f;
        overlay->healthRanges[1].alpha = 0.4f;
        // Both callbacks count into the fixture, which tells a call per run from a call per frame.
        overlay->AddOnStartProcessingCallback([this] { ++starts; });
        overlay->AddOnEndProcessingCallback([this] { ++ends; });
    }
    float Alpha() const { return image->color().a; }

    // Plain pointers to components on objects made in w; the fixture does not delete them.
    TarvikFPSRuntime::ObjectHealth* health = nullptr;
    engine::ui_image* image = nullptr;
    HealthDamageCamera* overlay = nullptr;
    int starts = 0;
    int ends = 0;
};

// Each unequal pair differs in one field only, so leaving any field out of the comparison fails
// its own line. Hashes are compared for equal bands only, since unequal ones may collide.
TEST(HealthDamageCameraValueTest, bands_are_equal_when_all_four_fields_are_and_equal_bands_hash_alike) {
    const HealthDamageCameraValue band(1, 10, 20, 2.5f);
    EXPECT_EQ(band.alpha, 1);
    EXPECT_EQ(band, HealthDamageCameraValue(1, 10, 20, 2.5f));
    EXPECT_EQ(band.GetHashCode(), HealthDamageCameraValue(1, 10, 20, 2.5f).GetHashCode());
    EXPECT_FALSE(band == HealthDamageCameraValue(0, 10, 20, 2.5f));
    EXPECT_FALSE(band == HealthDamageCameraValue(1, 11, 20, 2.5f));
    EXPECT_FALSE(band == HealthDamageCameraValue(1, 10, 21, 2.5f));
    EXPECT_FALSE(band == HealthDamageCameraValue(1, 10, 20, 3.0f));
}

TEST_F(HealthDamageCameraTest, the_image_starts_clear_and_off) {
    Frames(1);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(image->color().r, 1) << "only the opacity changes";
    EXPECT_FALSE(image->object().active_self());
    EXPECT_EQ(starts, 0);
}

TEST_F(HealthDamageCameraTest, health_at_the_start_point_starts_it_and_one_point_above_ends_it) {
    Frames(1);
    health->SetHealth(50);
    Frames(3);
    EXPECT_EQ(starts, 1) << "once, not every frame";
    EXPECT_TRUE(image->object().active_self());
    const float eased = Alpha();
    // Health 50 lies only in the band of 20..50, whose upper bound counts as inside. Three frames
    // leave 0.8 x 0.8 x 0.8 = 0.512 of the way to 0.4, so the opacity is 0.4 x 0.488 = 0.1952.
    EXPECT_NEAR(eased, 0.4f * (1 - (1 - 0.2f) * (1 - 0.2f) * (1 - 0.2f)), 1e-5f) << "0.2 of the way per frame";
    health->SetHealth(51);
    // The second frame shows that the end, like the start, is announced once.
    Frames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(image->object().active_self());
    EXPECT_FLOAT_EQ(Alpha(), eased) << "the opacity stays where it was";
    health->SetHealth(45);
    Frames(1);
    EXPECT_EQ(starts, 2);
    // From 0.1952 one step toward 0.4 gives about 0.236. A restart from clear would give 0.08 and
    // fail.
    EXPECT_GT(Alpha(), eased) << "the next run goes on from there";
}

// These events are separate from the callbacks the fixture registers. The jump from 40 to 60
// passes over 51, so a run must end at any health above the start point, not just at the next one.
TEST_F(HealthDamageCameraTest, the_designer_events_come_once_at_each_start_and_each_end_of_a_run) {
    int designerStarts = 0, designerEnds = 0;
    overlay->GetOnStartProcessingEvent().add_listener([&] { ++designerStarts; });
    overlay->GetOnEndProcessingEvent().add_listener([&] { ++designerEnds; });
    Frames(1);
    health->SetHealth(80);
    Frames(2);
    EXPECT_EQ(designerStarts, 0) << "above the start point";
    health->SetHealth(40);
    Frames(3);
    EXPECT_EQ(designerStarts, 1);
    EXPECT_EQ(designerEnds, 0);
    health->SetHealth(60);
    Frames(3);
    EXPECT_EQ(designerStarts, 1);
    EXPECT_EQ(designerEnds, 1);
    health->SetHealth(30);
    Frames(1);
    EXPECT_EQ(designerStarts, 2) << "each run";
}

// The order of healthRanges matters. From clear, 0.8 first gives 0.08 and then 0.144; the reverse
// order would give 0.08 and then 0.152.
TEST_F(HealthDamageCameraTest, a_health_in_two_bands_eases_toward_both_in_band_order_within_one_frame) {
    Frames(1);
    health->SetHealth(25);
    Frames(1);
    // First toward 0.8 by 5 x 0.02, then from there toward 0.4 by 10 x 0.02.
    const float first = 0.8f * 0.1f;
    EXPECT_NEAR(Alpha(), first + (0.4f - first) * 0.2f, 1e-6f);
    health->SetHealth(10);
    const float before = Alpha();
    Frames(1);
    EXPECT_NEAR(Alpha(), before + (0.8f - before) * 0.1f, 1e-6f) << "only the band of 0..30";
}

// Each reference is removed in turn. When the health is put back it already stands at 10, well
// below the start point, so the missing image alone holds the run back.
TEST_F(HealthDamageCameraTest, without_a_health_or_an_image_it_skips_its_frames) {
    overlay->healthSystem = nullptr;
    Frames(1);
    health->SetHealth(10);
    Frames(3);
    EXPECT_EQ(starts, 0);
    overlay->healthSystem = health;
    overlay->damageImage = nullptr;
    Frames(3);
    EXPECT_EQ(starts, 0);
}

} // namespace
} // namespace framework_tests
