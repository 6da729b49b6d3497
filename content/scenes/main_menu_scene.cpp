/*
 * Builds the first-person menu as one tree under a single canvas and wires its buttons to handler
 * components by method name. MainMenuHandler is created first, and the helpers then fill its
 * handles and lists while adding their own panels. Three orders carry meaning: the order in which
 * panels join the handler's Panels list, which is later read by index; the order of parallel
 * lists, where one index stands for one level, gun or mode; and the creation of target panels
 * before the buttons that switch to them. Levels of the vehicle modes share one loading panel,
 * passed down from the main builder.
 */
#include "content/scenes/main_menu_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/data/guns.h"
#include "content/data/hunts.h"
#include "content/data/vehicle_modes.h"
#include "content/glue/on_shown.h"
#include "content/parts/menu_decorations.h"
#include "content/parts/scene_objects.h"
#include "content/ui/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_slider.h"
#include "shell/EnvironmentSelection.h"
#include "shell/GunSelection.h"
#include "shell/Level_Selection_Police.h"
#include "shell/MainMenuHandler.h"
#include "shell/Mode_Selection_Police.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/SceneLoader.h"
#include "shell/SettingPanel.h"
#include "shell/level_slide.h"
#include "shell/scene_names.h"

namespace content {
namespace {

namespace n = scene_names;

// The gun picker's three stat bars, each on a square-root scale against the picker's best gun in that stat (so a
// gun with a tenth of the best still shows a third of a bar), in tenths of the bar: the damage of one shot (every
// pellet), the range, and the shots per second.
struct gun_bars {
    // Each is a share of the best picker gun's value, so the best gun in a stat has exactly 1
    // there.
    float damage, range, fire_rate; // 0 to 1
};
// Takes the root first and then rounds to a tenth: a value of 25 against a best of 100 gives
// sqrt(0.25) = 0.5, half a bar. The best must be above zero, since 0 / 0 is not a number and would
// pass through the rounding.
float bar(float value, float best) { return std::round(std::sqrt(value / best) * 10) / 10; }
// Counts all pellets as hits: 8 pellets of 10 damage rate as 80, level with a single bullet of 80.
float shot_damage(const gun& g) { return static_cast<float>(g.damage * g.pellets); }
// The rate is the time between shots, so a smaller number is a faster gun: 0.25 gives 4 shots per
// second. This inversion lets bars_of look for a maximum in all three stats.
float shots_per_second(const gun& g) { return 1 / g.rate; }
// Finds the three maxima afresh on each call, each possibly from a different gun, then scales this
// gun against them. The result stays within 0 to 1 only for a gun that is itself in picker_guns; a
// stronger one from outside would exceed 1.
gun_bars bars_of(const gun& g) {
    float damage = 0, range = 0, fire_rate = 0;
    for (const gun* p : picker_guns) {
        damage = std::max(damage, shot_damage(*p));
        range = std::max(range, p->range);
        fire_rate = std::max(fire_rate, shots_per_second(*p));
    }
    return {bar(shot_damage(g), damage), bar(g.range, range), bar(shots_per_second(g), fire_rate)};
}

// A vehicle game's mode in the picker: its levels are its mode's (content/data/vehicle_modes.h).
constexpr menu_vehicle_mode vehicle_game_mode(std::string_view name, std::string_view scene,
                                              std::string_view panel_call) {
    // The pointer is dereferenced without a test because picker_modes is constexpr: a scene with
    // no menu mode would be a null dereference in a constant expression, which stops the build
    // instead of failing at run time.
    const menu_mode& mode = *mode_of_scene(scene);
    // Key and level count are taken from the shared mode table, so a change there reaches this
    // picker too; only the name and the handler method belong to the picker itself.
    return {.name = name, .scene = scene, .level_key = mode.level_key, .levels = mode.slides, .panel_call = panel_call};
}

// The five vehicle modes of the picker, in button order (button = mode flag number); an empty level key: the jeep,
// whose level is a first-person mode's level.
constexpr std::array<menu_vehicle_mode, 5> picker_modes{{
    {.name = "Jeep",
     .scene = n::GamePlay,
     .level_key = {},
     .levels = jeep_levels,
     .panel_call = "Police_Car_Transport_Mode"},
    vehicle_game_mode("Bike", n::BikeTransportCity, "Police_Moter_Bike_Transport_Mode"),
    vehicle_game_mode("Limo", n::LimoTransportCity, "LimoTransfer_Mod"),
    vehicle_game_mode("Monster", n::MonsterTransportCity, "Police_Monster_Truck"),
    vehicle_game_mode("Formula", n::FormulaTransportCity, "CFormulaTransfer_Mod"),
}};

// The position is the number handed to SetQuality and the index of the button's mark in
// GraphicsSelected, so reordering the names changes what each button selects.
constexpr std::array<std::string_view, 3> quality_names{"Low", "Medium", "High"};

// The level grid of a hunt, shared by its environments.
engine::scene_object& build_grid(engine::world& w, engine::scene_object& canvas, MainMenuHandler& menu, const hunt& h) {
    // The hunt's name prefixes the panel names and the level buttons, which keeps the objects of
    // the two grids apart.
    const std::string_view group = h.name;
    engine::scene_object& grid = ui_kit::make_object(w, &canvas, std::string(group) + "Levels", false);
    grid.add_component<engine::animator>();
    auto& logic = grid.add_component<Level_Selection_Police>();
    engine::scene_object& scroll = ui_kit::make_object(w, &grid, std::string(group) + "LevelsScroll");
    logic.ScrollREc = scroll.add_component<engine::ui_scroll_view>();
    // Every pass appends one entry to each of the five lists, so index i means the same level in
    // all of them. Skipping an append for one level would shift the locks, ticks or texts of the
    // levels after it.
    for (int i = 0; i < static_cast<int>(h.levels.size()); ++i) {
        engine::ui_button& b = ui_kit::make_button(w, &scroll, hunt_level_button_name(group, i));
        // The bound level counts from 0 while the label counts from 1: the button "BeastLevel_0"
        // shows "1" and calls SelectLevel with 0.
        b.on_click().bind(menu, "SelectLevel", i);
        ui_kit::make_text(w, &b.object(), "Number", std::to_string(i + 1));
        logic.Level_Selection_Buttons.emplace_back(b);
        logic.Lock_Images.emplace_back(ui_kit::make_image(w, &b.object(), "Lock").object());
        // Named apart from the panel words, so the runner does not take the mark for a panel.
        logic.Completed.emplace_back(ui_kit::make_image(w, &b.object(), "DoneTick", false).object());
        logic.LockedText.emplace_back(ui_kit::make_text(w, &b.object(), "LockedText", "Locked").object());
        logic.UnLockedText.emplace_back(ui_kit::make_text(w, &b.object(), "UnlockedText", "Play").object());
    }
    // Back sits beside the scroll object, not inside it, so it is not one of the level entries.
    engine::ui_button& back = ui_kit::make_button(w, &grid, std::string(group) + "LevelsBack");
    ui_kit::switches(back, {&grid}, {});
    return grid;
}

// One group of the environment picker, a hunt's: forest always open, desert and snow behind their flags 1 and 2;
// each button stores its environment's mode.
void build_environment_group(engine::world& w, engine::scene_object& picker, EnvironmentSelection& env, const hunt& h,
                             int reward_desert, engine::scene_object& grid) {
    const std::string_view group = h.name;
    // The hunt is recognised by its address, not its name, so callers must pass the shared object
    // itself; a copy of the beast hunt would be wired as jungle. The qualifier is needed because
    // the new bool already hides the plain name inside its own initializer.
    const bool beast = &h == &content::beast;
    auto& buttons = beast ? env.BeastButtons : env.JungleButtons;
    auto& locks = beast ? env.BeastLockImages : env.JungleLockImages;
    const char* buy = beast ? "BuyBeastMode" : "BuyJungleMode";
    // Sized for all three environments so that the index equals the environment number. Slot 0,
    // the forest, keeps an empty handle in both lists, and code walking them has to allow for
    // that.
    buttons.resize(3);
    locks.resize(3);
    for (int e = 0; e < 3; ++e) {
        const std::string_view environment = environments[static_cast<std::size_t>(e)];
        const std::string name = std::string(group) + std::string(environment);
        engine::ui_button& b = ui_kit::make_button(w, &picker, environment_button_name(group, environment));
        // The mode number is fixed at build time from group and environment: jungle snow, for
        // example, stores 5.
        b.on_click().bind(env, "Set_Current_Mode", hunt_mode(group, environment));
        ui_kit::switches(b, {&picker}, {&grid});
        if (e == 0) continue; // the forest has no flag: always open
        // Filled by index, not appended: after the skipped forest an append would land behind the
        // three prepared slots.
        buttons[static_cast<std::size_t>(e)] = b;
        engine::scene_object& lock = ui_kit::make_image(w, &picker, name + "Lock").object();
        locks[static_cast<std::size_t>(e)] = lock;
        // The buy call receives the environment number, 1 for desert and 2 for snow, the same
        // number as the flag it opens. The button is a child of the lock, so it goes away with it.
        ui_kit::make_button(w, &lock, "Buy" + name + "Button").on_click().bind(env, buy, e);
        // Reward numbers run on from the desert's: beast starts at 3 and gets 3 and 4, jungle
        // starts at 5 and gets 5 and 6. A third locked environment would give beast a 5 as well,
        // which is already the jungle desert's, so the starting numbers would have to move.
        ui_kit::rewarded(w, ui_kit::make_button(w, &lock, "Unlock" + name + "AdButton"), lock, name + "Ad",
                         reward_desert + e - 1);
    }
}

// Hands its panel to the handler through a handle of its own and does not add it to Panels, so
// this call does not shift the indexes used for the settings and vehicle panels.
void build_guns(engine::world& w, engine::scene_object& canvas, MainMenuHandler& menu) {
    engine::scene_object& panel = ui_kit::make_object(w, &canvas, "GunSelectionPanel", false);
    auto& picker = panel.add_component<GunSelection>();
    menu.GunSelectioPaneln = panel;
    engine::scene_object& models = ui_kit::make_object(w, &panel, "GunModels");
    // Model, price and three fill amounts are appended together, so the picker can use one gun
    // index for all five lists, in the order of picker_guns.
    for (const gun* g : picker_guns) {
        picker.GunsItems.emplace_back(ui_kit::make_object(w, &models, "Gun_" + std::string(g->name), false));
        picker.prices.push_back(g->price);
        const gun_bars b = bars_of(*g);
        picker.FIllAmounts01.push_back(b.damage);
        picker.FIllAmounts02.push_back(b.range);
        picker.FIllAmounts03.push_back(b.fire_rate);
    }
    picker.fillImage01 = ui_kit::make_image(w, &panel, "DamageBar");
    picker.fillImage02 = ui_kit::make_image(w, &panel, "RangeBar");
    picker.fillImage03 = ui_kit::make_image(w, &panel, "FireRateBar");
    // The bars start empty; the fills of each gun wait in the three lists above. The loop variable
    // is a pointer to a handle, hence the dereference before the arrow.
    for (const auto* bar : {&picker.fillImage01, &picker.fillImage02, &picker.fillImage03}) (*bar)->set_fill_amount(0);
    picker.PriceText = ui_kit::make_text(w, &panel, "PriceText");
    engine::scene_object& locked = ui_kit::make_object(w, &panel, "GunLocked");
    engine::scene_object& open = ui_kit::make_object(w, &panel, "GunUnlocked");
    // One locked and one unlocked group serve all guns, so each list has a single entry, unlike
    // the per-gun lists. Buying and the video hang under the first and play under the second, so
    // showing one group and hiding the other decides what the player can press.
    picker.LockedItems.emplace_back(locked);
    picker.UnlockedItems.emplace_back(open);
    ui_kit::make_button(w, &locked, "BuyGunButton", picker, "BuyGun");
    // Reward 8 must stay distinct within this menu: 3 to 6 open environments and 7 is the coin
    // offer.
    ui_kit::rewarded(w, ui_kit::make_button(w, &locked, "GunAdButton"), locked, "GunAd", 8);
    ui_kit::make_button(w, &open, std::string(gun_play_button)).on_click().bind(picker, "NextButton");
    ui_kit::make_button(w, &panel, "GunRightButton", picker, "RightButton");
    ui_kit::make_button(w, &panel, "GunLeftButton", picker, "LeftButton");
    ui_kit::make_button(w, &panel, "GunBackButton", picker, "BackButton");
    engine::scene_object& poor = ui_kit::make_object(w, &panel, "GunInSufficientCoins", false);
    ui_kit::switches(ui_kit::make_button(w, &poor, "GunInSufficientCoinsOk"), {&poor}, {});
    picker.InSufficientCoins = poor;
}

// Must run after the environment picker has joined Panels and before build_vehicle_modes, because
// the settings button finds this panel at index 2.
void build_settings(engine::world& w, engine::scene_object& canvas, MainMenuHandler& menu, engine::scene_object& main) {
    engine::scene_object& panel = ui_kit::make_object(w, &canvas, "SettingsPanel", false);
    auto& settings = panel.add_component<SettingPanel>();
    auto& sound = ui_kit::make_object(w, &panel, "SoundSlider").add_component<engine::ui_slider>();
    // Bound without a fixed argument, unlike the quality buttons: the slider's own value is what
    // SetSound is to receive.
    sound.on_value_changed().bind_dynamic(settings, "SetSound");
    settings.SoundSlider = sound;
    auto& sens = ui_kit::make_object(w, &panel, "SensitivitySlider").add_component<engine::ui_slider>();
    // The range is set before SetSens is bound, so setting up the slider cannot call the handler.
    // The limits come from SettingPanel itself, which keeps slider and setting in the same range.
    sens.set_min_value(SettingPanel::min_sensitivity);
    sens.set_max_value(SettingPanel::max_sensitivity);
    sens.on_value_changed().bind_dynamic(settings, "SetSens");
    settings.SensSlider = sens;
    for (std::size_t q = 0; q < quality_names.size(); ++q) {
        const std::string name(quality_names[q]);
        engine::ui_button& b = ui_kit::make_button(w, &panel, "QualityButton_" + name);
        // The number sent and the position of the mark appended next are both q, so
        // "QualityButton_High" sends 2 and owns GraphicsSelected[2].
        b.on_click().bind(settings, "SetQuality", static_cast<int>(q));
        settings.GraphicsSelected.emplace_back(ui_kit::make_image(w, &b.object(), "Selected", false).object());
    }
    ui_kit::switches(ui_kit::make_button(w, &panel, "SettingsBack"), {&panel}, {&main});
    menu.Panels.emplace_back(panel);
}

// Builds the picker panel and, for each mode, a separate level panel. All level buttons share the
// one loading panel passed in, and main is needed only as the target of Back.
void build_vehicle_modes(engine::world& w, engine::scene_object& canvas, MainMenuHandler& menu,
                         engine::scene_object& loading, engine::scene_object& main) {
    engine::scene_object& panel = ui_kit::make_object(w, &canvas, "VehicleModesPanel", false);
    panel.add_component<engine::animator>();
    auto& picker = panel.add_component<Mode_Selection_Police>();
    menu.Mode_Selection = picker;
    // Refreshes the picker whenever the panel is shown, so the buttons do not keep the state they
    // were built with.
    panel.add_component<on_shown>().shown.bind(picker, "ReFresh_Mode_Selection");
    picker.ScrollREc = ui_kit::make_object(w, &panel, "VehicleModesScroll").add_component<engine::ui_scroll_view>();
    engine::scene_object& poor = ui_kit::make_object(w, &panel, "ModeInSufficientCoins", false);
    ui_kit::switches(ui_kit::make_button(w, &poor, "ModeInSufficientCoinsOk"), {&poor}, {});
    picker.InSufficientCoins = poor;
    // The index m ties together the button, its selected mark, its lock, its images and the number
    // sent to BuyMode. The table's order must therefore match the mode flags: Bike is 1, Formula
    // is 4.
    for (std::size_t m = 0; m < picker_modes.size(); ++m) {
        const menu_vehicle_mode& v = picker_modes[m];
        const std::string name(v.name);
        engine::ui_button& b = ui_kit::make_button(w, &panel, vehicle_mode_button_name(name));
        // The method is looked up by the text in the table, so renaming it in the handler means
        // changing picker_modes too; the compiler does not notice a mismatch.
        b.on_click().bind(menu, std::string(v.panel_call));
        picker.Game_Modes_Buttons.emplace_back(b);
        picker.Selected_Images.emplace_back(ui_kit::make_image(w, &b.object(), "Selected", false).object());
        engine::scene_object& lock = ui_kit::make_image(w, &b.object(), "Lock").object();
        picker.Lock_objects.emplace_back(lock);
        ui_kit::make_button(w, &lock, "BuyMode_" + name).on_click().bind(picker, "BuyMode", static_cast<int>(m));
        // Each entry pairs the button's own image with the picture on it, so both can be treated
        // as one mode.
        picker.Mode_Images.push_back(
            {{b.object().get_component<engine::ui_image>(), ui_kit::make_image(w, &b.object(), "Picture")}});

        // The level panel hangs on the canvas, not on the picker panel, so it can stay visible
        // once the picker is hidden.
        engine::scene_object& levels = ui_kit::make_object(w, &canvas, name + "LevelPanel", false);
        for (int i = 0; i < v.levels; ++i) {
            engine::ui_button& level = ui_kit::make_button(w, &levels, vehicle_level_button_name(name, i));
            auto& play = level.object().add_component<level_slide>();
            play.level = i;
            play.scene_name = std::string(v.scene);
            play.loading_panel = loading;
            if (v.level_key.empty()) {
                // The jeep plays in the first-person scene as its own mode, at that mode's stored level.
                level.on_click().bind(picker, "Set_Current_Mode", jeep_mode);
                // The key is the mode number followed by the common level suffix, so for mode 6 it
                // starts with "6". This is how the jeep's level gets a slot apart from those of
                // the hunts' modes.
                play.level_key = std::to_string(jeep_mode) + PlayerPrefsHandler::PP_CurrentLevel;
            } else {
                play.level_key = std::string(v.level_key);
            }
            // Bound last, after the jeep's Set_Current_Mode, because Play leaves for the scene and
            // the mode has to be stored by then.
            level.on_click().bind(play, "Play");
        }
        ui_kit::switches(ui_kit::make_button(w, &levels, name + "LevelBack"), {&levels}, {});
        // Appended once per mode, so the position here is again the button number.
        menu.Level_Selection_Panels.emplace_back(levels);
    }
    ui_kit::switches(ui_kit::make_button(w, &panel, "VehicleModesBack"), {&panel}, {&main});
    // Becomes Panels[3], the entry the vehicle modes button opens.
    menu.Panels.emplace_back(panel);
}

} // namespace

// The span views a constant with static lifetime, so callers may keep it.
std::span<const menu_vehicle_mode> menu_vehicle_modes() { return picker_modes; }

// The builder uses these name functions itself, so code that finds buttons through them follows a
// change of pattern automatically.
std::string environment_button_name(std::string_view group, std::string_view environment) {
    return std::string(group) + std::string(environment) + "Button";
}
std::string hunt_level_button_name(std::string_view group, int level) {
    return numbered(std::string(group) + "Level", level);
}
std::string vehicle_mode_button_name(std::string_view mode) { return "VehicleMode_" + std::string(mode); }
// Has the same pattern as the hunt levels; the names stay distinct only while no vehicle mode is
// called like a hunt group.
std::string vehicle_level_button_name(std::string_view mode, int level) {
    return numbered(std::string(mode) + "Level", level);
}

// Creates panels before the buttons that refer to them, which is why the main screen's buttons
// come last although its panel comes early.
void build_main_menu_scene(engine::world& w) {
    w.create_object("EventSystem").add_component<engine::event_system>();
    engine::scene_object& canvas = ui_kit::make_object(w, nullptr, "MenuCanvas");
    canvas.add_component<engine::canvas>();
    auto& menu = canvas.add_component<MainMenuHandler>();

    // This loader's panel is the real one, reused below by the vehicle levels and the vehicle game
    // button; the fake and high panels are plain objects without a loader.
    SceneLoader& loader = ui_kit::make_loading_panel(w, &canvas, "LoadingPanel");
    menu.loading_Panel_Real = loader.object();
    menu.loading_Panel_Fake = ui_kit::make_object(w, &canvas, "LoadingPanelFake", false);
    menu.Loading_Panel_High = ui_kit::make_object(w, &canvas, "LoadingPanelHigh", false);
    menu.Coins_Text = ui_kit::make_text(w, &canvas, "CoinsText", "0");

    engine::scene_object& main = ui_kit::make_object(w, &canvas, "Main_Screen_Panel");
    menu.Main_Screen_Panel = main;
    // Order matters from here on: main is 0, the environment picker 1, the settings 2 and the
    // vehicle modes 3. A panel inserted in between would make the buttons that read Panels[2] and
    // Panels[3] open the wrong one.
    menu.Panels.emplace_back(main);
    engine::scene_object& tutorial = ui_kit::make_object(w, &canvas, "TutorialPanel", false);
    ui_kit::make_text(w, &tutorial, "TutorialText",
                      "Pick a hunting ground, a level and a gun, then track the herd down");
    engine::ui_button& end_tutorial = ui_kit::make_button(w, &tutorial, std::string(end_tutorial_button));
    end_tutorial.on_click().bind(menu, "EndTutorial");
    // The same method runs when the canvas is shown, so after EndTutorial the click applies the
    // tutorial state again without waiting for the menu to reopen.
    end_tutorial.on_click().bind(menu, "TutorialSet");
    menu.TutoiralObjects.emplace_back(tutorial);
    menu.OtherPanelsAndObjects.emplace_back(main);
    canvas.add_component<on_shown>().shown.bind(menu, "TutorialSet");

    // The environment picker and the two level grids.
    engine::scene_object& beast_grid = build_grid(w, canvas, menu, beast);
    // Both grids exist before the environment picker because its buttons switch straight to them.
    engine::scene_object& jungle_grid = build_grid(w, canvas, menu, jungle);
    menu.LevelsBeast = beast_grid;
    menu.LevelsJungle = jungle_grid;
    engine::scene_object& picker = ui_kit::make_object(w, &canvas, "Modes_Pannel", false);
    auto& env = picker.add_component<EnvironmentSelection>();
    engine::scene_object& poor = ui_kit::make_object(w, &picker, "EnvInSufficientCoins", false);
    ui_kit::switches(ui_kit::make_button(w, &poor, "EnvInSufficientCoinsOk"), {&poor}, {});
    env.InSufficientCoins = poor;
    build_environment_group(w, picker, env, beast, 3, beast_grid);
    build_environment_group(w, picker, env, jungle, 5, jungle_grid);
    ui_kit::switches(ui_kit::make_button(w, &picker, "ModesBack"), {&picker}, {});
    menu.Modes_Pannel = picker;
    menu.Panels.emplace_back(picker);

    // Of these three calls the last two each add an entry to Panels, so settings must stay ahead
    // of the vehicle modes.
    build_guns(w, canvas, menu);
    build_settings(w, canvas, menu, main);
    build_vehicle_modes(w, canvas, menu, loader.object(), main);

    engine::scene_object& offer = ui_kit::make_object(w, &canvas, "WatchAdsPanel", false);
    ui_kit::make_text(w, &offer, "OfferText", "Watch a video for 300 coins");
    ui_kit::rewarded(w, ui_kit::make_button(w, &offer, "WatchAdButton"), offer, "CoinsAd", 7);
    ui_kit::switches(ui_kit::make_button(w, &offer, "CloseOfferButton"), {&offer}, {});
    menu.WatchAdsPanel = offer;
    // The store, like the offer and quit panels, stays out of Panels and is reached through its
    // own handle.
    menu.Store_Pannel = ui_kit::make_object(w, &canvas, "Store_Pannel", false);
    ui_kit::make_button(w, menu.Store_Pannel.get(), "FreeCurrencyButton").on_click().bind(menu, "Set_Coins_Free");

    engine::scene_object& quit = ui_kit::make_object(w, &canvas, "Quit_Pannel", false);
    ui_kit::make_button(w, &quit, "QuitYesButton", menu, "QuitGame");
    ui_kit::switches(ui_kit::make_button(w, &quit, "QuitNoButton"), {&quit}, {});
    menu.Quit_Pannel = quit;

    ui_kit::make_button(w, &main, std::string(play_button)).on_click().bind(menu, "Play_Button_Click");
    // The handle is read from Panels while building, not at the click, so this line has to follow
    // build_vehicle_modes; before it, index 3 would lie past the end of the list.
    ui_kit::make_button(w, &main, std::string(vehicle_modes_button))
        .on_click()
        .bind(menu, "Set_Active_Menu_Panel", engine::handle<engine::scene_object>(menu.Panels[3]));
    ui_kit::make_button(w, &main, "SettingsButton")
        .on_click()
        .bind(menu, "Set_Active_Menu_Panel", engine::handle<engine::scene_object>(menu.Panels[2]));
    ui_kit::switches(ui_kit::make_button(w, &main, "FreeCoinsOfferButton"), {}, {&offer});
    ui_kit::make_button(w, &main, "StoreButton")
        .on_click()
        .bind(menu, "Set_Active_Menu_Panel", engine::handle<engine::scene_object>(menu.Store_Pannel));
    ui_kit::make_button(w, &main, "QuitButton", menu, "Quit_Button_Pressed");
    engine::ui_button& vehicle_game = ui_kit::make_button(w, &main, "VehicleGameButton");
    // Reuses the level slide purely as a scene loader: no level is picked here, so only the scene
    // and the loading panel are set.
    auto& to_vehicle_menu = vehicle_game.object().add_component<level_slide>();
    to_vehicle_menu.scene_name = std::string(n::MainMenuDunmoor);
    to_vehicle_menu.loading_panel = loader.object();
    vehicle_game.on_click().bind(to_vehicle_menu, "Play");
    add_first_person_menu_decorations(w, main);
}

} // namespace content
