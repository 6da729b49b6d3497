// The crosshair: the base spread by movement-state rows and by shots in each update function, the hit and kill
// marks, the hide state, the elements' drawing and outline, the spin, the default preset's layout and its game
// rules (sprites by the enemy flag, nothing drawn during a cut-scene or under a panel), and its report lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crosshair_rig.h"
#include "framework/core/framework_fixture.h"
#include "engine/ui/gui.h"
#include "framework/ui/crosshair_report.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::UI::Crosshair;
using TarvikFPSRuntime::UI::CrosshairElement;
using TarvikFPSRuntime::UI::CrosshairPreset;
using TarvikFPSRuntime::UI::CrosshairSpread;
using TarvikFPSRuntime::UI::CrosshairState;
using TarvikFPSRuntime::UI::DefaultCrosshairPreset;
using TarvikFPSRuntime::UI::ShotgunCrosshairPreset;
using State = TarvikFPSRuntime::ControllerState;
using Update = Crosshair::SpreadUpdateFunction;

// A default preset whose turn the test reads and sets.
class Probe : public DefaultCrosshairPreset {
public:
    float Angle() const { return updatedAngle; }
    void Angle(float degrees) { updatedAngle = degrees; }
    // A copied crosshair clones its presets through this. Without the override the copy would hold
    // a plain DefaultCrosshairPreset, and the cast to Probe in the copy test would give null.
    std::shared_ptr<CrosshairPreset> Clone() const override { return std::make_shared<Probe>(*this); }
};

// A shotgun square of 10 x 10 pixels with a texture of its own, to tell the mark presets' calls apart.
std::shared_ptr<ShotgunCrosshairPreset> Square(const char* name) {
    auto preset = std::make_shared<ShotgunCrosshairPreset>();
    preset->element = CrosshairElement(std::make_shared<engine::texture>(name, 1, 1), 10, 10);
    // Without an outline the square makes one draw call a pass, so a count of 1 means drawn and 0
    // means hidden.
    preset->element.outlineAmount = 0;
    return preset;
}

class CrosshairTest : public FrameworkFixture {
protected:
    // The body runs after the members below are made, so rig and base both exist. The preset has
    // to be in place before Start, which initialises the presets.
    CrosshairTest() { rig.crosshair->crosshairPreset = base; }
    // Calls of this frame drawn with the texture.
    static int CallsWith(const std::shared_ptr<engine::texture>& t) {
        // Counts by texture identity; an element with an outline adds two calls, as the outline is
        // drawn with the same texture.
        int n = 0;
        for (const engine::draw_call& c : CrosshairRig::Calls()) n += c.image == t ? 1 : 0;
        return n;
    }

    // Made before the rig, so the hooks are set by the time the crosshair exists.
    CrosshairGame game;
    CrosshairRig rig{w};
    std::shared_ptr<Probe> base = std::make_shared<Probe>();
};

TEST_F(CrosshairTest, the_first_row_equal_to_the_whole_state_gives_the_target_and_no_row_keeps_the_spread) {
    rig.crosshair->spreadUpdateFunction = Update::MoveTowerds;
    // A row has to equal the whole combined state, so the Walking row does not serve walking while
    // crouched. The second number is a speed: 100 x 0.02 s gives 2 pixels a pass, so three passes
    // from 0 reach 6.
    rig.crosshair->crosshairStates = {{State::Walking, {40, 100}},
                                      {State::Walking | State::Crouched, {10, 100}},
                                      {State::Walking | State::Crouched, {90, 100}}};
    rig.Start();
    rig.SetState(State::Walking | State::Crouched);
    Frames(3);
    EXPECT_FLOAT_EQ(rig.crosshair->spread, 6) << "2 pixels a pass toward the crouched row's 10, not 40 or 90";
    rig.SetState(State::Running);
    Frames(3);
    EXPECT_FLOAT_EQ(rig.crosshair->spread, 6) << "no row for running: the spread stays";
    rig.SetState(State::Walking);
    Frames(1);
    // One more pass of 2 pixels, now toward the walking row's 40: 6 + 2 = 8.
    EXPECT_FLOAT_EQ(rig.crosshair->spread, 8);
}

// One update function with the spreads it must reach; the name becomes the test's suffix.
struct UpdateCase {
    const char* name;
    Update function;
    float afterRow;  // one 0.02 s pass toward a row of 50 at speed 5, from 0
    float afterShot; // one shot toward a fire spread of 50 at speed 1, from 0
};

class CrosshairUpdateTest : public CrosshairTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(CrosshairUpdateTest, each_update_function_approaches_rows_and_shots_in_its_own_way) {
    rig.crosshair->spreadUpdateFunction = GetParam().function;
    // Start puts the player in Idle, so this row already applies in the first frame.
    rig.crosshair->crosshairStates = {{State::Idle, {50, 5}}};
    rig.crosshair->fireSpread = {50, 1};
    rig.Start();
    Frames(1);
    // SmoothStep's 0.028 is 3 x 0.1² - 2 x 0.1³, and 50 x 0.028 = 1.4. Lerp gives 50 x 0.1 = 5.
    EXPECT_NEAR(rig.crosshair->spread, GetParam().afterRow, 1e-5f);
    // Clearing the row and the spread sets the shot apart from the row's pull. No frame runs after
    // ApplyFireSpread, so the value read is the shot's own: for Lerp, 50 x 0.02 = 1.
    rig.crosshair->crosshairStates.clear();
    rig.crosshair->spread = 0;
    rig.crosshair->ApplyFireSpread();
    EXPECT_NEAR(rig.crosshair->spread, GetParam().afterShot, 1e-5f);
}

// Lerp and SmoothStep by a factor of 5 x 0.02 = 0.1 (SmoothStep eases it to 0.028); MoveTowerds by 0.1 pixels.
// A shot: SmoothStep by its speed itself (1: all the way), Lerp by 0.02, MoveTowerds by 0.02 pixels.
INSTANTIATE_TEST_SUITE_P(Functions, CrosshairUpdateTest,
                         ::testing::Values(UpdateCase{"static", Update::Static, 0, 0},
                                           UpdateCase{"smooth_step", Update::SmoothStep, 1.4f, 50},
                                           UpdateCase{"lerp", Update::Lerp, 5, 1},
                                           UpdateCase{"move_towards", Update::MoveTowerds, 0.1f, 0.02f}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(CrosshairTest, the_hit_mark_shows_at_once_with_hide_value_zero_and_a_kill_ends_it_for_the_kill_mark) {
    auto hit = Square("hit");
    auto kill = Square("kill");
    rig.crosshair->hitPreset = hit;
    rig.crosshair->killPreset = kill;
    rig.crosshair->hitSpread = {30, 5};
    rig.crosshair->killSpread = {60, 5};
    // A mark is drawn while its stored spread is not below its hide value. The kill mark's stored
    // 0 is under 40, so it stays away until a kill; the hit mark keeps the hide value of 0 and
    // shows from the start.
    rig.crosshair->killHideValue = 40;
    rig.Start();
    Frames(1);
    EXPECT_EQ(CallsWith(hit->element.texture), 1) << "hide value 0 and no hit: drawn at spread 0 every pass";
    EXPECT_EQ(CallsWith(kill->element.texture), 0);

    rig.crosshair->ShowHitEffect();
    Frames(1);
    // The pass shrinks the mark before drawing it, so both the stored spread and the square use 30
    // x 0.972 = 29.16, which makes the square 39.16 wide.
    const float eased = 30 * (1 - 0.028f);
    EXPECT_NEAR(rig.crosshair->GetStoredHitSpread(), eased, 1e-4f) << "smooth-stepped toward 0 by 5 x 0.02";
    ASSERT_EQ(CallsWith(hit->element.texture), 1);
    // The marks come after the base preset and the kill mark is not drawn yet, so the last call is
    // the hit mark's.
    EXPECT_NEAR(CrosshairRig::Calls().back().area.width, 10 + eased, 1e-4f) << "drawn at the shrunk spread";

    rig.crosshair->ShowKillEffect();
    Frames(1);
    // -1 and not 0: with a hide value of 0, a stored 0 would still be drawn.
    EXPECT_EQ(rig.crosshair->GetStoredHitSpread(), -1);
    EXPECT_EQ(CallsWith(hit->element.texture), 0) << "the kill ends the hit mark";
    EXPECT_EQ(CallsWith(kill->element.texture), 1);
    // A pass leaves 0.972 of the spread, so 60 falls below 40 at the 15th pass. With the frame
    // above this makes 21 passes, down to about 33.
    Frames(20);
    EXPECT_EQ(CallsWith(kill->element.texture), 0) << "below its hide value of 40 the kill mark is gone";
    EXPECT_LT(rig.crosshair->GetStoredKillSpread(), 40);
}

TEST_F(CrosshairTest, a_preset_hidden_on_zooming_draws_nothing_while_the_player_zooms) {
    base->SetHideState(State::Zooming);
    rig.Start();
    // Sharing the Zooming flag is enough to hide the preset, though the player is also walking.
    // The spread rows differ: they need the whole state to be equal.
    rig.SetState(State::Walking | State::Zooming);
    Frames(1);
    EXPECT_TRUE(CrosshairRig::Calls().empty());
    rig.SetState(State::Walking);
    Frames(1);
    EXPECT_EQ(CrosshairRig::Calls().size(), 10u) << "five elements, each with its outline";
}

TEST_F(CrosshairTest, without_a_controller_the_hide_test_is_skipped_and_the_rows_are_not_read) {
    CrosshairRig alone(w, /*withController=*/false);
    auto preset = std::make_shared<DefaultCrosshairPreset>();
    // This would hide the preset in any state with a flag set, so the drawing below shows that the
    // test was skipped, not passed.
    preset->SetHideState(State::All);
    alone.crosshair->crosshairPreset = preset;
    // If the rows were read as State::None without a controller, this one would move the spread
    // from 7 by 2 pixels a pass.
    alone.crosshair->crosshairStates = {{State::None, {50, 100}}};
    alone.crosshair->spread = 7;
    alone.Start();
    // The fixture's own crosshair is in the same world; hidden, it adds nothing to the shared list
    // of calls, so the 10 below belong to the other rig.
    rig.crosshair->visible = false;
    rig.Start();
    Frames(2);
    EXPECT_EQ(CrosshairRig::Calls().size(), 10u);
    EXPECT_EQ(alone.crosshair->spread, 7);
    EXPECT_EQ(alone.crosshair->GetController(), nullptr);
}

TEST_F(CrosshairTest, an_invisible_element_draws_nothing_and_an_outline_of_zero_draws_none) {
    base->upElement.Visible(false);
    base->centerPoint.outlineAmount = 0;
    base->downElement.outlineAmount = 2;
    base->downElement.outlineColor = engine::colour::red();
    base->downElement.color = engine::colour::green();
    rig.Start();
    Frames(1);
    // Elements are drawn up, down, left, right, centre, and an outline comes before its element.
    // With up gone, down takes calls 0 and 1, left 2 and 3, right 4 and 5, and the centre 6.
    const auto& calls = CrosshairRig::Calls();
    ASSERT_EQ(calls.size(), 7u) << "up: none; down, left, right: two each; centre: one";
    // down at ((800 - 3) / 2, (600 + 0) / 2): its outline first, grown by 2 on every side, in red.
    EXPECT_EQ(calls[0].area, (engine::rect{396.5f, 298, 7, 19}));
    EXPECT_EQ(calls[0].tint, engine::colour::red());
    EXPECT_EQ(calls[1].area, (engine::rect{398.5f, 300, 3, 15}));
    EXPECT_EQ(calls[1].tint, engine::colour::green());
    EXPECT_EQ(calls[6].area, (engine::rect{399, 299, 2, 2}));
    // The drawing colour is shared by whatever draws next, so leaving it green or red would tint
    // later drawing.
    EXPECT_EQ(engine::gui::color(), engine::colour::white()) << "the drawing colour is put back";
}

TEST_F(CrosshairTest, the_default_layout_puts_each_bar_half_the_spread_from_the_centre) {
    base->leftElement.outlineAmount = 0;
    base->rightElement.outlineAmount = 0;
    base->upElement.outlineAmount = 0;
    base->downElement.outlineAmount = 0;
    base->centerPoint.outlineAmount = 0;
    base->upElement.xPositionOffset = 5;
    // Static keeps the spread at the 20 set here, so half of it, 10, goes into the positions
    // below.
    rig.crosshair->spreadUpdateFunction = Update::Static;
    rig.crosshair->spread = 20;
    rig.Start();
    Frames(1);
    const auto& calls = CrosshairRig::Calls();
    ASSERT_EQ(calls.size(), 5u);
    // x is (800 - 3) / 2 + 5 = 403.5 and y is 300 - 10 - 15 = 275: the bar's own height is taken
    // off so that its lower end, not its top, stands 10 from the centre.
    EXPECT_EQ(calls[0].area, (engine::rect{403.5f, 275, 3, 15})) << "up, its x offset added once";
    EXPECT_EQ(calls[1].area, (engine::rect{398.5f, 310, 3, 15})) << "down";
    // Width and height change places for the side bars: x is 400 - 10 - 15 = 375 and y is (600 -
    // 3) / 2 = 298.5.
    EXPECT_EQ(calls[2].area, (engine::rect{375, 298.5f, 15, 3})) << "left, laid on its side";
    EXPECT_EQ(calls[3].area, (engine::rect{410, 298.5f, 15, 3})) << "right";
    // The centre point ignores the spread: a 2 x 2 square from (400 - 1, 300 - 1).
    EXPECT_EQ(calls[4].area, (engine::rect{399, 299, 2, 2})) << "centre";
}

TEST_F(CrosshairTest, the_shotgun_square_grows_with_the_spread_around_the_centre) {
    auto square = Square("pellets");
    rig.crosshair->crosshairPreset = square;
    rig.crosshair->spreadUpdateFunction = Update::Static;
    rig.crosshair->spread = 20;
    rig.Start();
    Frames(1);
    ASSERT_EQ(CrosshairRig::Calls().size(), 1u);
    // The side is 10 + 20 = 30, and the corner lies half of that from the centre: 400 - 15 = 385,
    // 300 - 15 = 285.
    EXPECT_EQ(CrosshairRig::Calls()[0].area, (engine::rect{385, 285, 30, 30}));
}

TEST_F(CrosshairTest, a_spin_to_the_left_keeps_falling_below_minus_360_and_to_the_right_jumps_to_minus_360) {
    base->rotationSide = CrosshairPreset::RotationSide::Left;
    base->rotationSpeed = 200; // 4 degrees a pass
    rig.Start();
    base->Angle(-358);
    Frames(2);
    // Two passes of -4 from -358 give -366; no wrap takes place on this side.
    EXPECT_FLOAT_EQ(base->Angle(), -366);
    base->rotationSide = CrosshairPreset::RotationSide::Right;
    base->Angle(354);
    Frames(1);
    EXPECT_FLOAT_EQ(base->Angle(), 358);
    Frames(1);
    // The angle is set to -360 itself; the 2 degrees beyond 360 are not carried over.
    EXPECT_FLOAT_EQ(base->Angle(), -360) << "362 is 360 or more";
}

TEST_F(CrosshairTest, a_fixed_angle_turns_the_drawing_about_the_centre_and_the_next_preset_is_not_turned) {
    base->angle = 30;
    auto hit = Square("hit");
    rig.crosshair->hitPreset = hit;
    rig.Start();
    Frames(1);
    const auto& calls = CrosshairRig::Calls();
    // Ten calls from the base preset and one from the hit square, which shows without a hit
    // because its hide value is 0.
    ASSERT_EQ(calls.size(), 11u);
    EXPECT_NEAR(calls[0].matrix.rotation_degrees(), 30, 1e-3f);
    // The centre has to map to itself: a turn about the screen's origin would have the same 30
    // degrees but move this point.
    const engine::vec2 centre = calls[0].matrix.apply({400, 300});
    EXPECT_NEAR(centre.x, 400, 1e-3f);
    EXPECT_NEAR(centre.y, 300, 1e-3f);
    // The matrix is put back after the base preset; otherwise the marks, drawn later, would turn
    // with it.
    EXPECT_TRUE(calls[10].matrix.identity()) << "the hit preset draws unturned";
}

TEST_F(CrosshairTest, bars_show_the_target_sprite_while_an_enemy_is_in_front_and_the_centre_its_dot) {
    rig.Start();
    Frames(1);
    EXPECT_EQ(base->upElement.texture, game.defaultSprite->texture());
    EXPECT_EQ(base->centerPoint.texture, game.centerDot->texture());
    game.enemy = true;
    Frames(1);
    for (const CrosshairElement* e : {&base->upElement, &base->downElement, &base->leftElement, &base->rightElement})
        EXPECT_EQ(e->texture, game.targetSprite->texture());
    // Four bars with two calls each. The centre's two calls use the dot, which does not follow the
    // enemy flag.
    EXPECT_EQ(CallsWith(game.targetSprite->texture()), 8);
}

TEST_F(CrosshairTest, during_a_cut_scene_or_under_a_panel_nothing_is_drawn_but_the_textures_follow_the_flag) {
    rig.Start();
    game.cutScene = true;
    game.enemy = true;
    Frames(1);
    EXPECT_TRUE(CrosshairRig::Calls().empty());
    // The sprites are chosen even in a pass that draws nothing, so the first pass drawn afterwards
    // does not show an outdated one.
    EXPECT_EQ(base->upElement.texture, game.targetSprite->texture());
    game.cutScene = false;
    game.covered = true;
    // Changed together with the cover, to show that the textures follow the flag under a panel as
    // they do in a cut-scene.
    game.enemy = false;
    Frames(1);
    EXPECT_TRUE(CrosshairRig::Calls().empty());
    EXPECT_EQ(base->upElement.texture, game.defaultSprite->texture());
    game.covered = false;
    Frames(1);
    EXPECT_EQ(CrosshairRig::Calls().size(), 10u);
}

TEST_F(CrosshairTest, without_the_game_s_hud_or_with_a_sprite_unset_the_textures_stay) {
    // With this off the sprite hook returns null for whatever is asked, so the elements keep the
    // textures they have.
    game.hud = false;
    rig.Start();
    Frames(1);
    const auto made = base->upElement.texture;
    ASSERT_NE(made, nullptr) << "an element without a texture gets a white one";
    EXPECT_EQ(made->width(), 1);
    EXPECT_EQ(made->pixel(0, 0), engine::colour::white());
    // Two calls and not ten: the bar and its outline share this texture, while the other elements
    // have white textures of their own.
    EXPECT_EQ(CallsWith(made), 2);
    game.hud = true;
    // Here the hook gives null for the target sprite alone, so the bars keep their texture in the
    // same pass in which the centre gets its dot.
    game.targetSprite = nullptr;
    game.enemy = true;
    Frames(1);
    EXPECT_EQ(base->upElement.texture, made) << "the unset target sprite keeps the texture there was";
    EXPECT_EQ(base->centerPoint.texture, game.centerDot->texture());
}

TEST_F(CrosshairTest, a_copy_of_the_crosshair_draws_with_presets_of_its_own) {
    base->angle = 12;
    rig.Start();
    Crosshair& copy = w.instantiate(*rig.crosshair);
    // Presets are held by shared pointer and change while drawing, in their angle and textures.
    // With the pointer merely copied, both crosshairs would work on one preset.
    EXPECT_NE(copy.crosshairPreset, rig.crosshair->crosshairPreset);
    ASSERT_NE(dynamic_cast<Probe*>(copy.crosshairPreset.get()), nullptr);
    EXPECT_EQ(copy.crosshairPreset->angle, 12);
}

TEST_F(CrosshairTest, the_report_names_each_change_of_the_marks_once) {
    std::vector<std::string> lines;
    TarvikFPSRuntime::UI::CrosshairReport::AddObserver([&](std::string_view l) { lines.emplace_back(l); });
    rig.crosshair->hitPreset = Square("hit");
    // Above 0, so the hit mark starts hidden; with 0 it would be on from the first pass and the
    // hit would change nothing.
    rig.crosshair->hitHideValue = 5;
    // Speed 20 gives a factor of 0.4, eased to 0.352, so a pass leaves 0.648 of the spread: 20,
    // 12.96, 8.4, 5.44, 3.53. The mark goes off at the fourth pass, well within the 30 frames
    // below.
    rig.crosshair->hitSpread = {20, 20};
    rig.Start();
    Frames(2);
    game.enemy = true;
    Frames(3);
    rig.crosshair->ShowHitEffect();
    Frames(30);
    game.enemy = false;
    Frames(2);
    // The two quiet frames at the start add no line, and the enemy flag gives one line though it
    // stays set for many frames.
    EXPECT_EQ(lines, (std::vector<std::string>{"enemy on", "hit on", "hit off", "enemy off"}));
}

} // namespace
} // namespace framework_tests
