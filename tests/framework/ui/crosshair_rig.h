#pragma once
// A player root with a walking player whose state the test sets (its own steps switched off), a weapon under it
// carrying a Crosshair, and a stand-in game behind the crosshair's hooks: its three sprites (each with a texture of
// its own), the enemy flag, a cut-scene flag and a covering panel. The screen is 800 x 600: the centre is (400, 300).
#include <memory>
#include <vector>

#include "engine/app/screen.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/render/draw_recorder.h"
#include "engine/ui/sprite.h"
#include "framework/characters/controller/fp_c_controller.h"
#include "framework/core/game_hooks.h"
#include "framework/ui/crosshair.h"
#include "framework/ui/default_crosshair_preset.h"
#include "framework/ui/shotgun_crosshair_preset.h"

namespace framework_tests {

struct CrosshairGame {
    CrosshairGame() {
        current = this;
        TarvikFPSRuntime::GameHooks& hooks = TarvikFPSRuntime::Hooks();
        hooks.crosshairSprite = [](TarvikFPSRuntime::CrosshairSprite which) -> const engine::sprite* {
            if (!current->hud) return nullptr;
            switch (which) {
            case TarvikFPSRuntime::CrosshairSprite::Default: return current->defaultSprite.get();
            case TarvikFPSRuntime::CrosshairSprite::Target: return current->targetSprite.get();
            case TarvikFPSRuntime::CrosshairSprite::CenterDot: return current->centerDot.get();
            }
            return nullptr;
        };
        hooks.enemyInFront = [] { return current->enemy; };
        hooks.cutSceneActive = [] { return current->cutScene; };
        hooks.crosshairCovered = [] { return current->covered; };
    }
    ~CrosshairGame() {
        TarvikFPSRuntime::ClearGameHooks();
        current = nullptr;
    }
    CrosshairGame(const CrosshairGame&) = delete;
    CrosshairGame& operator=(const CrosshairGame&) = delete;

    static engine::sprite_ref Sprite(const char* name) {
        return engine::make_sprite(std::make_shared<engine::texture>(name, 8, 8, engine::colour::white()));
    }

    bool hud = true; // the game's HUD gives its sprites
    bool enemy = false;
    bool cutScene = false;
    bool covered = false;
    engine::sprite_ref defaultSprite = Sprite("Crosshair");
    engine::sprite_ref targetSprite = Sprite("CrosshairTarget");
    engine::sprite_ref centerDot = Sprite("CenterDot");

private:
    static inline CrosshairGame* current = nullptr;
};

struct CrosshairRig {
    using State = TarvikFPSRuntime::ControllerState;

    explicit CrosshairRig(engine::world& w, bool withController = true) {
        engine::screen::current().set_size(800, 600);
        player = &w.create_object("Player");
        player->set_active(false);
        if (withController) {
            player->add_component<engine::character_controller>();
            controller = &player->add_component<TarvikFPSRuntime::FPCController>();
            controller->set_enabled(false);
        }
        weapon = &w.create_object("Rifle", player);
        crosshair = &weapon->add_component<TarvikFPSRuntime::UI::Crosshair>();
    }
    // Switches the player on: the crosshair takes its controller and initialises its presets.
    void Start() {
        player->set_active(true);
        if (controller != nullptr) controller->SetControllerState(State::Idle);
    }
    void SetState(State s) { controller->SetControllerState(s); }
    static const std::vector<engine::draw_call>& Calls() { return engine::draw_recorder::frame_calls(); }

    engine::scene_object* player = nullptr;
    engine::scene_object* weapon = nullptr;
    TarvikFPSRuntime::FPCController* controller = nullptr;
    TarvikFPSRuntime::UI::Crosshair* crosshair = nullptr;
};

} // namespace framework_tests
