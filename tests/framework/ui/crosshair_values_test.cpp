// The crosshair's value types: an element is equal to another only when every field is, the texture by identity;
// the utility's textures are 1 x 1 of their colour, made ready for drawing; the preset kinds carry their names.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/crosshair_element.h"
#include "framework/ui/crosshair_utility.h"
#include "framework/ui/default_crosshair_preset.h"
#include "framework/ui/shotgun_crosshair_preset.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::UI::CrosshairElement;

TEST(CrosshairValuesTest, an_element_equals_another_only_when_every_field_does) {
    const auto t = std::make_shared<engine::texture>("Bar", 1, 1);
    // The offsets 1 and 2 are not zero, so the changes below that set them to 0 make a real
    // difference.
    const CrosshairElement base(t, 3, 15, 1, 2, engine::colour::white(), 1, engine::colour::black(), true);
    EXPECT_EQ(base, CrosshairElement(t, 3, 15, 1, 2, engine::colour::white(), 1, engine::colour::black(), true));
    // Equal elements must have equal hashes. Nothing is asked of the hashes of unequal ones, which
    // may coincide.
    EXPECT_EQ(base.GetHashCode(),
              CrosshairElement(t, 3, 15, 1, 2, engine::colour::white(), 1, engine::colour::black(), true).GetHashCode());
    // One change for each of the nine constructor arguments; a new field needs an entry here, or
    // its part in equality goes unchecked. The new texture has the same name and size as the old,
    // so only its identity differs.
    const std::vector<std::function<void(CrosshairElement&)>> changes{
        [](CrosshairElement& e) { e.texture = std::make_shared<engine::texture>("Bar", 1, 1); },
        [](CrosshairElement& e) { e.width = 4; },
        [](CrosshairElement& e) { e.height = 16; },
        [](CrosshairElement& e) { e.xPositionOffset = 0; },
        [](CrosshairElement& e) { e.yPositionOffset = 0; },
        [](CrosshairElement& e) { e.color = engine::colour::red(); },
        [](CrosshairElement& e) { e.outlineAmount = 2; },
        [](CrosshairElement& e) { e.outlineColor = engine::colour::red(); },
        [](CrosshairElement& e) { e.visible = false; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // A fresh copy each time, so the two elements differ in one field and an earlier change
        // can't hide a field that the comparison leaves out.
        CrosshairElement other = base;
        changes[i](other);
        EXPECT_FALSE(base == other) << "field " << i;
    }
}

TEST(CrosshairValuesTest, an_element_made_from_a_texture_is_a_3_by_15_bar_and_gives_its_texture_back) {
    const auto t = std::make_shared<engine::texture>("Bar", 1, 1);
    // Needs the constructor from a texture to stay implicit, as the line that takes the texture
    // back needs an implicit conversion the other way.
    const CrosshairElement bar = t;
    EXPECT_EQ(bar.width, 3);
    EXPECT_EQ(bar.height, 15);
    EXPECT_EQ(bar.outlineAmount, 1);
    EXPECT_TRUE(bar.Visible());
    const std::shared_ptr<engine::texture> back = bar;
    EXPECT_EQ(back, t);
    // The none element has no size or texture, unlike one made from a texture, which gets the 3 by
    // 15 defaults.
    EXPECT_EQ(CrosshairElement::none.width, 0);
    EXPECT_EQ(CrosshairElement::none.texture, nullptr);
}

TEST(CrosshairValuesTest, the_utility_makes_one_pixel_textures_ready_to_draw) {
    const auto white = TarvikFPSRuntime::UI::CrosshairUtility::CreateTexture();
    const auto red = TarvikFPSRuntime::UI::CrosshairUtility::CreateTexture(engine::colour::red());
    EXPECT_EQ(white->width(), 1);
    EXPECT_EQ(white->height(), 1);
    EXPECT_EQ(white->pixel(0, 0), engine::colour::white());
    EXPECT_EQ(red->pixel(0, 0), engine::colour::red());
    // One apply after the pixel is set: setting the pixel changes the texture's own data, and the
    // apply passes it on.
    EXPECT_EQ(red->apply_count(), 1) << "its pixels reach the drawing";
    // Separate objects let one caller change its texture without changing another's.
    EXPECT_NE(white, TarvikFPSRuntime::UI::CrosshairUtility::CreateTexture()) << "a new texture each time";
}

TEST(CrosshairValuesTest, the_preset_kinds_carry_their_names) {
    // The name is read from a static member of the preset class, so no preset has to be made to
    // learn it.
    EXPECT_EQ(TarvikFPSRuntime::UI::DefaultCrosshairPreset::Data.GetName(), "Default");
    EXPECT_EQ(TarvikFPSRuntime::UI::ShotgunCrosshairPreset::Data.GetName(), "Shotgun");
    EXPECT_FALSE(TarvikFPSRuntime::UI::DefaultCrosshairPreset::Data.Hidden());
}

} // namespace
} // namespace framework_tests
