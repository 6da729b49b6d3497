// The HUD built in code: on the scene's canvas (or a new one for 800 x 600), the weapon section, grenade template
// and message box, stored in the elements, with no health section or fire-mode label.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_outline.h"
#include "engine/ui/ui_shadow.h"
#include "engine/ui/vertical_layout_group.h"
#include "framework/core/framework_fixture.h"
#include "framework/core/values/layer_names.h"
#include "framework/ui/hud_elements.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::UI::HUDElements;

// Each test builds its own HUDElements and runs GenerateHUD in w, the fixture's world. What exists
// in w before that call decides whether a canvas is made or reused.
class GenerateHudTest : public FrameworkFixture {
protected:
    // Climbs from the component's object to the top and puts each parent's name in front, so
    // Weapon under HUD Elements under Scene Canvas gives "Scene Canvas/HUD Elements/Weapon". The
    // topmost object has a null parent, which ends the loop without a leading slash.
    static std::string Path(const engine::component& c) {
        std::string path = c.object().name();
        for (const engine::scene_object* p = c.object().parent(); p != nullptr; p = p->parent())
            path = p->name() + "/" + path;
        return path;
    }
};

// Nothing is added to the world first, so whatever canvas and event system the searches find must
// have come from GenerateHUD.
TEST_F(GenerateHudTest, without_a_canvas_it_makes_one_for_800_by_600_and_an_event_system) {
    HUDElements e;
    e.GenerateHUD();
    auto* canvas = w.find_object_of_type<engine::canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->object().name(), "Canvas");
    EXPECT_EQ(canvas->object().layer(), TarvikFPSRuntime::LayerNames::NameToLayer("UI"));
    auto* scaler = canvas->object().get_component<engine::canvas_scaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->scale_mode(), engine::scale_mode::with_screen_size);
    EXPECT_EQ(scaler->reference_resolution(), (engine::vec2{800, 600}));
    EXPECT_FLOAT_EQ(scaler->match(), 0.5f);
    auto* events = w.find_object_of_type<engine::event_system>();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->object().name(), "Event System");
    EXPECT_EQ(events->drag_threshold(), 10);
}

// The canvas and a health counter are put in place before the call. This shows both what
// GenerateHUD reuses and what it must leave untouched.
TEST_F(GenerateHudTest, it_builds_on_the_scene_s_canvas_and_stores_the_widgets_it_makes) {
    engine::scene_object& scene = w.create_object("Scene Canvas");
    scene.add_component<engine::canvas>();
    HUDElements e;
    engine::ui_text& health = w.create_object("Health Counter").add_component<engine::ui_text>();
    e.healthCounter = health;
    e.GenerateHUD();
    // One canvas means the existing one was taken; a second one made beside it would give 2 here.
    EXPECT_EQ(w.find_objects_of_type<engine::canvas>().size(), 1u);
    EXPECT_EQ(Path(*e.rootHUDRect), "Scene Canvas/HUD Elements");
    EXPECT_EQ(e.rootHUDRect->pivot(), (engine::vec2{0, 0}));
    EXPECT_EQ(Path(*e.weaponRect), "Scene Canvas/HUD Elements/Weapon");
    EXPECT_EQ(e.weaponRect->anchor_lower_left(), (engine::vec2{0.774f, 0.073f}));
    // Anchors are fractions of the parent. Under a parent of 800 x 600 this section would span
    // 0.226 x 800 = 180.8 by 0.132 x 600 = 79.2, flush with the right edge.
    EXPECT_EQ(e.weaponRect->anchor_upper_right(), (engine::vec2{1, 0.205f}));
    EXPECT_EQ(Path(*e.weaponImage), "Scene Canvas/HUD Elements/Weapon/Weapon Info/Weapon Image");
    EXPECT_TRUE(e.weaponImage->preserve_aspect());
    EXPECT_EQ(Path(*e.weaponName), "Scene Canvas/HUD Elements/Weapon/Weapon Info/Weapon Name");
    EXPECT_EQ(e.weaponName->text(), "wName");
    EXPECT_EQ(e.weaponName->font_style(), engine::font_style::bold);
    EXPECT_EQ(e.weaponName->font_size(), 21);
    // The best-fit maximum equals the font size, so fitting can shrink a long name but not enlarge
    // a short one beyond 21.
    EXPECT_EQ(e.weaponName->best_fit_max_size(), 21);
    EXPECT_EQ(e.bulletCounter->text(), "31");
    EXPECT_EQ(e.bulletCounter->alignment(), engine::text_anchor::lower_right);
    EXPECT_EQ(e.clipCounter->text(), "256");
    EXPECT_EQ(Path(*e.grenadeTemplate), "Scene Canvas/HUD Elements/Weapon/Grenade Group/Grenade Template");
    EXPECT_FALSE(e.grenadeTemplate->object().active_self());
    // The grid sits on the template's parent, so copies placed beside the template are laid out by
    // it.
    auto* grid = e.grenadeTemplate->object().parent()->get_component<engine::grid_layout_group>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->padding().top, 8);
    EXPECT_EQ(grid->cell_size(), (engine::vec2{27, 23}));
    EXPECT_EQ(grid->constraint(), engine::grid_constraint::fixed_row_count);
    EXPECT_EQ(grid->constraint_count(), 2);
    EXPECT_EQ(Path(*e.messageRect), "Scene Canvas/HUD Elements/Message");
    EXPECT_FALSE(e.messageRect->object().active_self());
    EXPECT_EQ(e.messageTextField->text(), "None");
    EXPECT_EQ(e.messageTextField->object().get_component<engine::ui_outline>()->effect_distance(),
              (engine::vec2{0.75f, 0.75f}));
    EXPECT_EQ(e.messageImage->object().get_component<engine::ui_shadow>()->effect_distance(),
              (engine::vec2{-1.5f, -1.5f}));
    // The message's two parts keep sizes of their own beside their anchors.
    EXPECT_EQ(e.messageTextField->object().get_component<engine::rect_transform>()->size(),
              (engine::vec2{322.39f, 31.79f}));
    EXPECT_EQ(e.messageImage->object().get_component<engine::rect_transform>()->size(),
              (engine::vec2{322.39f, 38.358f}));
    // Compares addresses, not text: the handle must still point to the very label set before the
    // call.
    EXPECT_EQ(e.healthCounter.get(), &health) << "the health section is left as it was";
    EXPECT_TRUE(e.healthRect.empty());
    EXPECT_TRUE(e.fireMode.empty());
    // The Grenade Group object exists, as the template's path shows, but its handle is not stored.
    // Code that wants counters from a generated HUD has to set the handle, as the next test does.
    EXPECT_TRUE(e.grenadeGroup.empty());
}

TEST_F(GenerateHudTest, a_counter_made_from_the_generated_template_shows_its_count) {
    HUDElements e;
    e.GenerateHUD();
    // Takes the group from the template's parent because GenerateHUD leaves this handle empty.
    e.grenadeGroup = *e.grenadeTemplate->object().parent()->get_component<engine::rect_transform>();
    // The result is the text inside the new copy, not the copy itself, so the checks below go up
    // one parent to reach the object named "Frag".
    engine::ui_text* label = e.CreateGrenadeElement("Frag", 4, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->object().name(), "Grenade Counter");
    EXPECT_EQ(label->object().parent()->name(), "Frag");
    EXPECT_EQ(label->text(), "4");
    // The template is switched off, so a copy has to be switched on by itself to be seen.
    EXPECT_TRUE(label->object().parent()->active_self());
}

} // namespace
} // namespace framework_tests
