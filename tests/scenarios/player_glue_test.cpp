// The player glue on the spawned hunter: it registers the camera and the player with the level, brings the gun up
// half a second after each switch-on, fills the HUD's health image, and gives the guns the theme the countdown
// stored.
#include <gtest/gtest.h>

#include <memory>

#include "content/scenes/gameplay_scene.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_image.h"
#include "fp_play_fixture.h"
#include "framework/characters/health/fp_health.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "missions/GunsAdd.h"
#include "services/hud_navigation.h"

namespace {

// Each test starts by calling play, which brings up a beast-mode level, and then reads the hunter
// through the level's own references, the HUD and the glue's static instance. Time moves only when
// a test runs frames or seconds, so delayed and per-frame effects are checked after such a step.
class player_glue : public fp_play::fixture {
protected:
    // Dereferences the static instance unchecked, so call it only after play has loaded a level
    // with the hunter in it.
    GunsAdd& glue() { return *GunsAdd::instance; }
};

TEST_F(player_glue, the_spawned_hunter_is_the_levels_player_with_its_camera) {
    play(content::beast_mode, 0);
    // Asserted, not expected, because the next line dereferences it.
    ASSERT_NE(game().PlayerTransform.get(), nullptr);
    engine::scene_object* player = &game().PlayerTransform->object();
    EXPECT_EQ(&glue().object(), player);
    EXPECT_TRUE(player->compare_tag("Player"));
    ASSERT_NE(game().MainCamera.get(), nullptr);
    EXPECT_TRUE(game().MainCamera->transform().is_child_of(player->transform()));
    services::hud_navigation* nav = ui().HudNav.get();
    ASSERT_NE(nav, nullptr) << "the HUD's navigation system";
    EXPECT_EQ(nav->player_camera.get(), game().MainCamera.get()) << "given the player's camera";
    EXPECT_EQ(nav->player_transform.get(), &player->transform()) << "and the player";
}

TEST_F(player_glue, each_switch_on_brings_the_gun_up_half_a_second_later) {
    play(content::beast_mode, 0);
    auto* inventory = game().PlayerTransform->object().get_component<TarvikFPSRuntime::FPInventory>();
    ASSERT_NE(inventory, nullptr);
    // Lets the first half-second delay run out, so that the call found pending below can only come
    // from the second switch-on.
    seconds(1);
    ASSERT_TRUE(inventory->HasActiveWeapon());
    EXPECT_EQ(inventory->GetActiveWeaponItem(), glue().weaponItem) << "the template's own gun";
    glue().object().set_active(false);
    glue().object().set_active(true);
    EXPECT_TRUE(glue().is_invoking("AddWeapon"));
    // The two waits straddle the half second: still pending at 0.45 s, done by 0.55 s.
    seconds(0.45);
    EXPECT_TRUE(glue().is_invoking("AddWeapon"));
    seconds(0.1);
    EXPECT_FALSE(glue().is_invoking("AddWeapon"));
}

TEST_F(player_glue, the_hud_health_image_follows_the_hunters_health_and_an_empty_maximum_shows_empty) {
    play(content::beast_mode, 0);
    auto* health = game().PlayerTransform->object().get_component<TarvikFPSRuntime::FPHealth>();
    health->TakeDamage(30);
    // The image catches up when a frame runs, not inside TakeDamage; 30 off a full 100 leaves 0.7.
    host.frame();
    EXPECT_NEAR(ui().PlayerHealth->fill_amount(), 0.7f, 1e-4f);
    // Health divided by a maximum of 0 gives no usable fill, so the image has to read exactly 0.
    health->maxHealth = 0;
    host.frame();
    EXPECT_EQ(ui().PlayerHealth->fill_amount(), 0);
}

TEST_F(player_glue, the_guns_take_the_theme_the_countdown_stored_and_a_stored_theme_outside_the_sets_takes_the_first) {
    play(content::beast_mode, 0);
    engine::scene_object& gun_model = host.world().create_object("GunModel");
    auto& look = gun_model.add_component<engine::mesh_renderer>();
    // The order matters, since the stored number picks a set by position: 0 Day, 1 Dusk, 2 Night.
    for (const char* theme : {"Day", "Dusk", "Night"}) {
        GunsAdd::MeshDataMulti set;
        set.CurrentName = theme;
        set.MutilMat.push_back({theme, look, {std::make_shared<engine::material>(std::string("Gun ") + theme)}});
        glue().ChnageThemeDataMulti.push_back(std::move(set));
    }
    struct row {
        int stored;
        const char* material;
    };
    // 7 comes straight after Night, so getting Day there proves a real switch to the first set and
    // not a leftover material.
    for (const row r : {row{1, "Gun Dusk"}, row{2, "Gun Night"}, row{7, "Gun Day"}, row{-1, "Gun Day"}}) {
        PlayerPrefsHandler::AdTheme(r.stored);
        // Storing the number does not touch the renderer; the level's event makes the glue apply
        // it.
        game().GameEvent.invoke();
        ASSERT_EQ(look.shared_materials().size(), 1u);
        EXPECT_EQ(look.shared_materials().front()->name(), r.material) << "stored " << r.stored;
    }
}

} // namespace
