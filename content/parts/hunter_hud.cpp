/*
 * Builds the hunter's HUD as a tree of UI objects under the player and hands the pieces to two
 * components on its canvas. HUDManager gets the rects, texts and images through its hudElements,
 * while HealthDamageCamera gets the damage overlay and its health bands. The player's loot search
 * and health are looked up during the call, so both have to be on the player beforehand for the
 * links to be made.
 */
#include "content/parts/hunter_hud.h"

#include "content/data/hunter_hud.h"
#include "content/ui/ui_kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "framework/characters/health/character_health.h"
#include "framework/weapons/inventory/grenade_item.h"
#include "framework/weapons/loot/loot_object_system.h"
#include "framework/ui/health_damage_camera.h"
#include "framework/ui/hud_manager.h"

namespace content {
namespace {

using namespace TarvikFPSRuntime::UI;

// Dereferences the lookup directly, so the object must already carry a rect_transform.
engine::rect_transform& rectangle(engine::scene_object& o) { return *o.get_component<engine::rect_transform>(); }

} // namespace

void add_hunter_hud(engine::world& w, engine::scene_object& player) {
    engine::scene_object& canvas = ui_kit::make_object(w, &player, "HunterHud");
    canvas.add_component<engine::canvas>();
    auto& hud = canvas.add_component<HUDManager>();
    hud.player = player.transform();
    hud.healthValue = HUDManager::HealthDisplayMode::Persent;
    hud.grenadeGroupName = TarvikFPSRuntime::GrenadeItem::GroupName;
    // A reference into the manager itself: the assignments through e below fill the manager's own
    // elements, with nothing to copy back.
    HUDElements& e = hud.hudElements;

    engine::scene_object& root = ui_kit::make_object(w, &canvas, "HUD Elements");
    e.rootHUDRect = rectangle(root);
    engine::scene_object& health = ui_kit::make_object(w, &root, "Health");
    e.healthRect = rectangle(health);
    e.healthSlider = ui_kit::make_object(w, &health, "Health Slider").add_component<engine::ui_slider>();
    e.healthCounter = ui_kit::make_text(w, &health, "Health Counter", "100");

    engine::scene_object& weapon = ui_kit::make_object(w, &root, "Weapon");
    e.weaponRect = rectangle(weapon);
    e.weaponImage = ui_kit::make_image(w, &weapon, "Weapon Image", false);
    e.weaponName = ui_kit::make_text(w, &weapon, "Weapon Name");
    e.bulletCounter = ui_kit::make_text(w, &weapon, "Bullet Counter");
    e.clipCounter = ui_kit::make_text(w, &weapon, "Clip Counter");
    e.fireMode = ui_kit::make_text(w, &weapon, "Fire Mode");
    engine::scene_object& grenades = ui_kit::make_object(w, &weapon, "Grenade Group");
    e.grenadeGroup = rectangle(grenades);
    // The picture and the count are children of the template, so a copy of it brings both. The
    // template itself starts switched off.
    engine::scene_object& counter = ui_kit::make_object(w, &grenades, "Grenade Template", false);
    e.grenadeTemplate = rectangle(counter);
    ui_kit::make_image(w, &counter, "Grenade Image");
    ui_kit::make_text(w, &counter, "Grenade Counter", "0");

    engine::scene_object& message = ui_kit::make_object(w, &root, "Message", false);
    e.messageRect = rectangle(message);
    e.messageTextField = ui_kit::make_text(w, &message, "Message Text Field");
    e.messageImage = ui_kit::make_image(w, &message, "Message Image", false);

    // The loot the hunter looks at names itself in the message box.
    if (auto* search = player.get_component<TarvikFPSRuntime::LootObjectSystem>()) search->hudManager = hud;

    // The overlay hangs from the canvas rather than from the HUD root, so hiding or moving the
    // root leaves it alone.
    engine::ui_image& overlay = ui_kit::make_image(w, &canvas, "Damage Overlay");
    overlay.set_color(engine::colour::from_bytes(170, 0, 0));
    auto& damage = canvas.add_component<HealthDamageCamera>();
    damage.healthSystem = player.get_component<TarvikFPSRuntime::CharacterHealth>();
    damage.damageImage = overlay;
    damage.startHealthPoint = damage_overlay_from;
    for (const damage_band& b : damage_bands) {
        // The opacity is set through alpha after construction; the constructor takes just 0, the
        // band's bounds and its speed. The ranges keep the order of damage_bands.
        HealthDamageCameraValue band(0, b.from, b.to, b.speed);
        band.alpha = b.opacity;
        damage.healthRanges.push_back(band);
    }
}

} // namespace content
