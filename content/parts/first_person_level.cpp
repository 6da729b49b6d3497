/*
 * Builds the parts a first-person level puts around its controller and UI manager, and fills their
 * public fields with the objects it makes. The HUD comes first, because it makes the canvas that
 * the typewriters later look up by name. Buttons are bound straight to methods of the UI manager,
 * the countdown or the end panel's components, so those have to exist before the buttons do. The
 * player templates stand apart from the canvas: they are made bare, armed together in one call,
 * then given body, steps and HUD.
 */
#include "content/parts/first_person_level.h"

#include <string>
#include <utility>

#include "content/data/animals.h"
#include "content/data/guns.h"
#include "content/data/vehicle_modes.h"
#include "content/glue/end_reason.h"
#include "content/glue/on_shown.h"
#include "content/glue/starts_hidden.h"
#include "content/parts/hunter_body.h"
#include "content/parts/hunter_hud.h"
#include "content/parts/walking_player.h"
#include "content/scenes/gameplay_scene.h"
#include "content/ui/ui_kit.h"
#include "engine/render/texture.h"
#include "engine/store/active_store.h"
#include "engine/ui/canvas.h"
#include "framework/core/mapping/footstep_mapping.h"
#include "missions/GameController.h"
#include "missions/LevelComplete.h"
#include "missions/LevelCompletedScript.h"
#include "missions/PlayerHitEffect.h"
#include "missions/TimeUpScript.h"
#include "services/hud_navigation.h"
#include "shell/SceneLoader.h"
#include "shell/UiManager.h"
#include "shell/scene_names.h"
#include "shell/substitleManager.h"

namespace content {
namespace {

// The texture is a plain 4 by 4 block of one colour, so the name and the colour are what tell two
// of these sprites apart.
engine::sprite_ref crosshair_sprite(std::string name, engine::colour c) {
    return engine::make_sprite(std::make_shared<engine::texture>(std::move(name), 4, 4, c));
}

} // namespace

void build_level_hud(engine::world& w, UiManager& ui) {
    engine::scene_object& canvas = ui_kit::make_object(w, nullptr, "Hudcanvas");
    canvas.add_component<engine::canvas>();
    ui.Hudcanvas = canvas;
    ui.HuntingControls = ui_kit::make_object(w, &canvas, "HuntingControls");
    ui.KillText = ui_kit::make_text(w, &canvas, "KillText", "0/0");
    ui.PlayerHealth = ui_kit::make_image(w, &canvas, "PlayerHealth");
    ui.PlayerHealth->set_fill_amount(1);
    // The hit flash, shown at alpha 0 so that it can flash, and the HUD navigation package's system.
    ui.PlayerhitEffect = ui_kit::make_image(w, &canvas, "PlayerhitEffect").object().add_component<PlayerHitEffect>();
    ui.HudNav = ui_kit::make_object(w, &canvas, "HudNav").add_component<services::hud_navigation>();
    ui.FadeOutPannel = ui_kit::make_image(w, &canvas, "FadeOutPannel", false).object();
    ui.ObjectivePannel = ui_kit::make_object(w, &canvas, "ObjectivePannel", false);
    ui_kit::make_text(w, ui.ObjectivePannel.get(), "ObjectiveText", "Hunt down the herd before the time runs out");
    ui.AdsPanel = ui_kit::make_object(w, &canvas, "AdsPanel", false);
    engine::scene_object& images = ui_kit::make_object(w, &canvas, "AnimalImages");
    // One hidden picture per animal, added in table order, so an index into ImagesSet is also the
    // animal's row while the list starts empty.
    for (const animal& a : content::animals)
        ui.ImagesSet.emplace_back(ui_kit::make_image(w, &images, "AnimalImage_" + std::string(a.name), false).object());
    // The crosshair's bars, white, red while an animal is in the line of fire, and its dot.
    ui.DefaultSprite = crosshair_sprite("Crosshair", engine::colour::white());
    ui.TargetSprite = crosshair_sprite("CrosshairTarget", engine::colour::from_bytes(235, 50, 40));
    ui.CenterDot = crosshair_sprite("CenterDot", engine::colour::white());
}

void build_level_typewriters(engine::world& w, GameController& game) {
    // build_level_hud has to run on this world first: the canvas it names is looked up here and
    // used at once.
    engine::scene_object& hud = *w.find("Hudcanvas", true);
    // Each call makes a separate switched-off object that carries both the typewriter and the text
    // it writes to, so showing one leaves the other alone.
    auto typewriter = [&](const char* name) -> substitleManager& {
        engine::scene_object& o = ui_kit::make_object(w, &hud, name, false);
        auto& t = o.add_component<substitleManager>();
        t.textComponent = o.add_component<engine::ui_text>();
        return t;
    };
    game.SubstitleManager = typewriter("SubtitleTypewriter");
    game.SubstitleManager02 = typewriter("ObjectiveTypewriter");
}

TimeUpScript& build_level_countdown(engine::world& w, engine::scene_object& canvas, UiManager& ui) {
    // The countdown sits on a root object of its own and not on its display, so hiding the display
    // does not switch off the component that keeps the time.
    engine::scene_object& holder = ui_kit::make_object(w, nullptr, "LevelCountdown");
    auto& countdown = holder.add_component<TimeUpScript>();
    engine::scene_object& display = ui_kit::make_object(w, &canvas, "CountdownPanel");
    countdown.MainObject = display;
    countdown.Mode_02_Counter_Time = ui_kit::make_text(w, &display, "Mode_02_Counter_Time", "00:00");

    engine::scene_object& offer = ui_kit::make_object(w, &canvas, "TimeOfferPanel", false);
    countdown.AdPanel = offer;
    ui_kit::make_text(w, &offer, "OfferText",
                      "Need more time? Watch a video to freeze the clock or change the scenery");
    ui_kit::rewarded(w, ui_kit::make_button(w, &offer, "FreezeTimeButton"), offer, "FreezeTimeAd", 2);
    ui_kit::rewarded(w, ui_kit::make_button(w, &offer, "ChangeThemeButton"), offer, "ChangeThemeAd", 1);
    ui_kit::make_button(w, &offer, "NoThanksButton", countdown, "NoThanks");
    // The HUD's clock button opens the offer; the countdown stands while it is up.
    engine::ui_button& open = ui_kit::make_button(w, &canvas, "TimeOfferButton");
    open.on_click().bind(countdown, "SetCutSceneActive", true);
    ui_kit::switches(open, {}, {&offer});
    countdown.TimesEvent.bind(ui, "ClickSound");

    return countdown;
}

void build_level_panels(engine::world& w, engine::scene_object& canvas, UiManager& ui) {
    engine::scene_object& pause = ui_kit::make_object(w, &canvas, "Mode_01_Pause_Menu", false);
    ui_kit::make_button(w, &pause, "ResumeButton", ui, "ResumeButton");
    ui_kit::make_button(w, &pause, "RestartButton", ui, "RestartButton");
    ui_kit::make_button(w, &pause, "HomeButton", ui, "HomeButton");
    ui.Mode_01_Pause_Menu = pause;

    // Created with the scene, so that the coin reward's clock starts with the level; hidden at once.
    engine::scene_object& complete = ui_kit::make_object(w, &canvas, std::string(gameplay_results.success));
    auto& reward = complete.add_component<LevelCompletedScript>();
    auto& screens = complete.add_component<LevelComplete>();
    engine::scene_object& coins = ui_kit::make_object(w, &complete, "RewardPanel");
    reward.SpeedBonus = ui_kit::make_text(w, &coins, "SpeedBonus", "0");
    // Named apart from the panel words, so the runner does not take the count for a panel.
    reward.LevelCompleted = ui_kit::make_text(w, &coins, "LevelPayment", "0");
    reward.TotalCoins = ui_kit::make_text(w, &coins, "TotalCoins", "0");
    // These buttons share one parent so that the reward can switch them together; the double
    // button stays outside the group and is handed over separately.
    engine::scene_object& buttons = ui_kit::make_object(w, &coins, "RewardButtons");
    reward.Buttons = buttons;
    engine::ui_button& twice = ui_kit::make_button(w, &coins, "DoubleRewardButton");
    reward.TwoXButton = twice;
    ui_kit::rewarded(w, twice, coins, "DoubleRewardAd", 0);
    ui_kit::make_button(w, &buttons, "NextButton", ui, "NextLevelButton");
    ui_kit::make_button(w, &buttons, "WonHomeButton", ui, "HomeButton");
    ui_kit::make_button(w, &buttons, "MoreModesButton", screens, "Next");
    // The count hangs on the reward panel's shown event and not on a button, so it needs no press
    // to start.
    auto& intro = coins.add_component<on_shown>();
    intro.shown.bind(reward, "StartCounter");

    engine::scene_object& try_mode = ui_kit::make_object(w, &complete, "TryModePanel", false);
    screens.Level_Complte_Panels = {coins, try_mode};
    screens.Try_Next_Mode_Panel = try_mode;
    screens.Next_Mode_Image_Holder = ui_kit::make_image(w, &try_mode, "NextModeImage");
    // A picture per vehicle mode, by its card number; the offer is the formula's, shown by its picture.
    for (const menu_mode& m : vehicle_modes) screens.Mode_Sprites.push_back(engine::make_sprite(mode_picture(m)));
    // The card number serves as an index into Mode_Sprites, which was filled in the order of
    // vehicle_modes. That table must therefore stay sorted by card, starting at 0: card 2 takes
    // the third picture. The scene must have a row as well, since the result of mode_of_scene is
    // used directly.
    screens.Random_Mode_Number = mode_of_scene(scene_names::FormulaTransportCity)->card;
    screens.Next_Mode_Image_Holder->set_sprite(
        screens.Mode_Sprites[static_cast<std::size_t>(screens.Random_Mode_Number)]);
    ui_kit::make_button(w, &try_mode, "TryModeButton", screens, "Try_Mode");
    engine::ui_button& video = ui_kit::make_button(w, &try_mode, "TryVehicleButton");
    video.on_click().bind(screens, "Try_ThisVehicle");
    screens.Loading_Screen_Panel = ui_kit::make_object(w, &try_mode, "TryVehicleLoading", false);
    ui.Level_Complete_Pannel = complete;
    complete.add_component<starts_hidden>();

    engine::scene_object& failed = ui_kit::make_object(w, &canvas, std::string(gameplay_results.failed), false);
    // A lost level restarts through a handler of its own, not through the one the pause menu uses.
    ui_kit::make_button(w, &failed, "RestartLevelButton", ui, "RestartButtonLevelFail");
    ui_kit::make_button(w, &failed, "LostHomeButton", ui, "HomeButton");
    // A child of the failed panel that starts switched off, so the panel can come up without this
    // line; end_reason is given the line below.
    engine::scene_object& time_up = ui_kit::make_object(w, &failed, std::string(gameplay_results.time_up), false);
    ui_kit::make_text(w, &time_up, "TimeUpText", "Time's up!");
    failed.add_component<end_reason>().time_up_line = time_up;
    ui.Level_Failed_Pannel = failed;

    ui.Loading_Screen_Pannel = ui_kit::make_loading_panel(w, &canvas, "Loading_Screen_Pannel").object();
}

void build_player_templates(engine::world& w, GameController& game, const gun_items& items,
                            const std::shared_ptr<const TarvikFPSRuntime::FootstepMapping>& boots,
                            std::shared_ptr<TarvikFPSRuntime::DecalMapping> decals) {
    // Read once before the loop, so the templates of one level are all of the same kind. A missing
    // key counts as 0 and gives the walking hunter, as does any value other than 1.
    const bool rigid = engine::settings().get_int(rigid_body_player_key, 0) == 1;
    for (const gun* g : picker_guns) {
        // The part after the underscore is data: arm_player_templates cuts it out of the
        // template's name to find the gun's row, so the prefix must keep exactly one underscore,
        // at its end.
        engine::scene_object& player = w.create_template("Player_" + std::string(g->name));
        if (rigid)
            build_rigid_body_player(w, player);
        else
            build_walking_player(w, player);
        // Added in picker order, so with a list that starts empty, index i of Playerprefabs is the
        // hunter with gun i of picker_guns.
        game.Playerprefabs.emplace_back(player);
    }
    // One call arms them all, so shells, recoil and grenades are made once and shared; a call per
    // player would make a new set of templates each time.
    arm_player_templates(w, game.Playerprefabs, items, std::move(decals));
    for (const auto& player : game.Playerprefabs) {
        add_hunter_body(w, *player);
        add_hunter_steps(*player, boots);
        add_hunter_hud(w, *player);
    }
}

} // namespace content
