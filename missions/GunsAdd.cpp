/*
 * Ties the player object to two singletons reached through their instance handles, UiManager for
 * the HUD and GameController for the level. Creation caches the health and inventory components
 * that the per-frame fill and the delayed weapon call read later. Activation hands over camera and
 * transform and schedules AddWeapon by name, so the call table at the end has to list it. The
 * first frame subscribes ChangeTheme to the level's event.
 */
#include "missions/GunsAdd.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_image.h"
#include "framework/characters/health/fp_health.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "framework/weapons/inventory/weapon_item.h"
#include "missions/GameController.h"
#include "missions/enemy_parts.h"
#include "services/hud_navigation.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/UiManager.h"

engine::handle<GunsAdd> GunsAdd::instance;

void GunsAdd::on_create() {
    instance = this;
    FpsHealth = object().get_component<TarvikFPSRuntime::FPHealth>();
    if (UiManager* ui = UiManager::instance.get())
        if (services::hud_navigation* nav = ui->HudNav.get()) {
            nav->player_camera = MainCamera;
            nav->player_transform = transform();
        }
    CurrentInventory = object().get_component<TarvikFPSRuntime::FPInventory>();
}

void GunsAdd::on_activate() {
    if (GameController* game = GameController::instance.get()) {
        game->MainCamera = MainCamera;
        game->PlayerTransform = transform();
    }
    invoke("AddWeapon", weapon_delay);
}

void GunsAdd::on_first_frame() {
    if (GameController* game = GameController::instance.get())
        game->GameEvent.add_listener([self = engine::handle<GunsAdd>(this)] {
            // The listener captures a handle and resolves it at each event, so an event raised
            // when the player is gone changes nothing.
            if (GunsAdd* glue = self.get()) glue->ChangeTheme();
        });
}

void GunsAdd::on_frame() {
    UiManager* ui = UiManager::instance.get();
    const TarvikFPSRuntime::FPHealth* health = FpsHealth.get();
    if (ui == nullptr || health == nullptr) return;
    if (engine::ui_image* bar = ui->PlayerHealth.get())
        bar->set_fill_amount(enemy_parts::health_fill(health->GetHealth(), health->GetMaxHealth()));
}

void GunsAdd::AddWeapon() {
    if (TarvikFPSRuntime::FPInventory* inventory = CurrentInventory.get())
        if (weaponItem) inventory->ActivateWeapon(weaponItem);
}

void GunsAdd::ChangeTheme() {
    // The fallback below needs an entry 0, so an empty list has to leave here.
    if (ChnageThemeDataMulti.empty()) return;
    const int t = PlayerPrefsHandler::AdTheme();
    // With 3 entries, a stored theme of 2 picks entry 2, while 3 or -1 picks entry 0.
    const std::size_t entry =
        t >= 0 && static_cast<std::size_t>(t) < ChnageThemeDataMulti.size() ? static_cast<std::size_t>(t) : 0;
    for (const MultiMaterial& m : ChnageThemeDataMulti[entry].MutilMat)
        if (engine::renderer* r = m.Mesh.get()) r->set_shared_materials(m.MeshMaterials);
}

const engine::call_table* GunsAdd::calls() const {
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("AddWeapon", &GunsAdd::AddWeapon), engine::bind_call("ChangeTheme", &GunsAdd::ChangeTheme)}};
    return &table;
}
