// The sniper's sight: it fades in with the player's zoom and out when the zoom ends, shows only while the scoped
// weapon is active, goes at once when the weapon is put away, and does nothing at all when its set-up failed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "framework/characters/walking_player_rig.h"
#include "framework/core/framework_fixture.h"
#include "framework/weapons/sight/WeaponSniperSightHandler.h"
#include "services/touch_controls.h"

namespace framework_tests {
namespace {

// Builds the scoped weapon in the hands of a walking player and drives it through the real zoom
// control. Tests call Sniper first, since Shown and the pointers it reads depend on the objects
// made there.
class SniperSightTest : public FrameworkFixture {
protected:
    // The scoped weapon under the player's camera, switched off; with `rendered`, both display objects carry a
    // renderer with a material.
    WeaponSniperSightHandler& Sniper(bool rendered = true) {
        sniper = &w.create_object("Sniper", &player.camera->object());
        // Off while it is put together, so the handler's first activation finds its camera,
        // objects and curves already in place.
        sniper->set_active(false);
        engine::scene_object& scope = w.create_object("Scope Camera", sniper);
        auto& scopeCamera = scope.add_component<engine::camera>();
        scopeCamera.set_target_texture(std::make_shared<engine::render_texture>("Scope View", 256, 256));
        scope.set_active(false);
        view = &w.create_object("Scope View", sniper);
        overlay = &w.create_object("Scope Overlay", sniper);
        if (rendered) {
            // This renderer shares the material that Colour reads, so the test sees the fade on
            // the handler's own target.
            view->add_component<engine::renderer>().set_shared_material(viewMaterial);
            overlay->add_component<engine::renderer>().set_shared_material(std::make_shared<engine::material>("Reticle"));
        }
        view->set_active(false);
        overlay->set_active(false);
        auto& sight = sniper->add_component<WeaponSniperSightHandler>();
        sight.sightCamera = scopeCamera;
        sight.renderTextureObj = *view;
        sight.sightTextureObj = *overlay;
        sight.durationUp = 0.5f;
        sight.upCurve = engine::animation_curve::linear(0, 0, 1, 1);
        sight.durationDown = 0.3f;
        // The curve rises from 0 to 1 for the fade out as well: it gives the progress of the fade,
        // not the brightness, which falls from white to black.
        sight.downCurve = engine::animation_curve::linear(0, 0, 1, 1);
        return sight;
    }
    TarvikFPSRuntime::CameraControl& Look() { return player.controller->GetCameraControl(); }
    // The control is a toggle: one press zooms in and the next zooms out. The frame after it lets
    // the press be read.
    void Zoom() {
        services::touch_controls::current().press("Zoom");
        Frames(1);
    }
    bool Shown() const { return view->active_self() && overlay->active_self(); }
    engine::colour Colour() const { return viewMaterial->main_colour(); }

    // Members are built in the order of declaration, so the field exists before the player is
    // placed in the world.
    engine::scene_object& field = MakeField(w);
    WalkingPlayer player{w, {0, 0, 0}};
    std::shared_ptr<engine::material> viewMaterial = [] {
        auto m = std::make_shared<engine::material>("Scope View");
        // Black is the dark end of the fade, so a test can tell a sight that has not begun to fade
        // from one under way.
        m->set_main_colour(engine::colour::black());
        return m;
    }();
    engine::scene_object* sniper = nullptr;
    engine::scene_object* view = nullptr;
    engine::scene_object* overlay = nullptr;
};

TEST_F(SniperSightTest, the_zoom_control_shows_the_sight_fades_it_to_white_in_its_duration_then_back_and_off) {
    auto& sight = Sniper();
    sniper->set_active(true);
    Frames(1);
    Zoom();
    EXPECT_TRUE(Look().IsZooming());
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(sight.sightCamera->object().active_self());
    Seconds(0.2);
    EXPECT_GT(Colour().r, 0.1f);
    EXPECT_LT(Colour().r, 1);
    Seconds(0.3);
    EXPECT_EQ(Colour(), engine::colour::white()) << "a 0.5 s fade along a line reaches white at 0.5 s";
    Seconds(0.5);
    EXPECT_TRUE(Shown()) << "on while zoomed";
    Zoom();
    Seconds(0.1);
    EXPECT_TRUE(Shown()) << "on while it fades out";
    EXPECT_LT(Colour().r, 1);
    // With the 0.1 s before it this makes 0.32 s, just past the 0.3 s fade out. The objects may go
    // off only when that fade is over, not when the zoom ends.
    Seconds(0.22);
    EXPECT_EQ(Colour(), engine::colour::black());
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(sight.sightCamera->object().active_self());
}

TEST_F(SniperSightTest, a_zoom_out_asked_by_the_reload_while_zoomed_ends_with_the_sight_off) {
    Sniper();
    sniper->set_active(true);
    Frames(1);
    Zoom();
    Seconds(0.6);
    // Both zoom events reach the sight: a fade out, and a fade in read while the zoom still stands; the fade out
    // ends first and takes the sight away.
    Look().ZoomOut();
    // Longer than the 0.3 s fade out but shorter than the 0.5 s fade in, so the check falls after
    // the first has ended and before the second could.
    Seconds(0.35);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Look().IsZooming());
}

TEST_F(SniperSightTest, a_zoom_with_another_weapon_in_hand_starts_no_fade) {
    Sniper();
    Frames(1);
    Zoom();
    Seconds(0.6);
    EXPECT_TRUE(Look().IsZooming());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Colour(), engine::colour::black());
}

TEST_F(SniperSightTest, switching_to_the_sniper_while_zoomed_fades_it_in_and_switching_away_hides_it_at_once) {
    Sniper();
    Frames(1);
    Zoom();
    Frames(2);
    // Activation has to look at the zoom itself, because the zoom event was raised while the
    // weapon was off. The sight shows within this call, with no frame in between.
    sniper->set_active(true);
    EXPECT_TRUE(Shown());
    Seconds(0.25);
    EXPECT_GT(Colour().r, 0);
    sniper->set_active(false);
    EXPECT_FALSE(Shown()) << "at once, whatever fade runs";
    // The material keeps the colour it had when the fade was cut off; switching away does not
    // reset it to black.
    const engine::colour left = Colour();
    Seconds(0.6);
    EXPECT_EQ(Colour(), left) << "the fade went with the weapon";
}

TEST_F(SniperSightTest, without_a_material_on_a_display_object_nothing_is_set_up_and_nothing_shows) {
    auto& sight = Sniper(/*rendered=*/false);
    // Switched on by hand so that there is something to lose: a handler that ran its hiding step
    // in spite of the failed set-up would turn it off.
    view->set_active(true);
    Frames(1);
    Zoom();
    sniper->set_active(true);
    EXPECT_FALSE(sight.Ready());
    // The zoom already stands, so these two presses zoom out and in again and bring both events to
    // a handler that is not ready.
    Zoom();
    Zoom();
    Seconds(0.6);
    EXPECT_FALSE(overlay->active_self());
    EXPECT_FALSE(sight.sightCamera->object().active_self());
    sniper->set_active(false);
    EXPECT_TRUE(view->active_self()) << "switching off does nothing either";
}

} // namespace
} // namespace framework_tests
