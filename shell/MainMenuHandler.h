#pragma once
// The first-person menu ("MainMenu"): its panels, the tutorial, the play flow (environment picker, level grid,
// gun picker, then "GamePlay" through the loading panel), quitting, the coin offer paid by rewarded video (reward
// 7) and the level panels of the five vehicle modes of its mode picker.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class audio_source;
class ui_text;
} // namespace engine
class Mode_Selection_Police;

class MainMenuHandler : public engine::component_of<MainMenuHandler> {
public:
    static engine::handle<MainMenuHandler> Instance;
    static constexpr int target_frame_rate = 60;
    static constexpr int coin_offer = 300;      // "Coins" paid by the rewarded video
    static constexpr int free_currency = 50000; // "Currency" of the free-coins button
    static constexpr double play_delay = 3;     // seconds of real time (Delay_Play_button)

    using object_list = std::vector<engine::handle<engine::scene_object>>;

    object_list Panels;
    engine::handle<engine::scene_object> async;              // background-load holder; used by no operation
    engine::handle<engine::scene_object> loading_Panel_Real; // carries a SceneLoader
    engine::handle<engine::scene_object> loading_Panel_Fake;
    object_list currentCarControllers;  // used by no operation
    object_list Level_Selection_Panels; // one per vehicle mode: jeep, motorbike, limousine, monster truck, formula
    engine::handle<engine::scene_object> Quit_Pannel;
    engine::handle<engine::scene_object> Main_Screen_Panel;
    engine::handle<engine::scene_object> Store_Pannel;
    engine::handle<engine::scene_object> Modes_Pannel; // the environment picker
    engine::handle<engine::scene_object> Loading_Panel_High;
    engine::handle<engine::scene_object> WatchAdsPanel; // the coin offer
    engine::handle<engine::scene_object> GunSelectioPaneln;
    engine::handle<engine::scene_object> LevelsBeast;
    engine::handle<engine::scene_object> LevelsJungle;
    engine::handle<engine::scene_object> Click_Sound_01;
    engine::handle<engine::scene_object> Click_Sound_02;
    engine::handle<engine::ui_text> Coins_Text;
    engine::handle<Mode_Selection_Police> Mode_Selection;
    object_list TutoiralObjects;
    object_list OtherPanelsAndObjects;
    engine::handle<engine::audio_source> mainMenuSoundtrack;

    void on_create() override;
    void on_first_frame() override;

    // The menu's button sound when the menu exists (the pickers' sound).
    static void click();

    void buttonaudio();
    void buttonaudio2();
    void FireBaseEvent(std::string Eventname);
    void TutorialSet();
    void EndTutorial();
    void Play_Button_Click();
    void Delay_Play_button();
    void Set_Active_Menu_Panel(engine::handle<engine::scene_object> panel);
    void SelectLevel(int level);
    void PlayLevel();
    void Quit_Button_Pressed();
    void QuitGame();
    void Police_Car_Transport_Mode();
    void Police_Moter_Bike_Transport_Mode();
    void LimoTransfer_Mod();
    void Police_Monster_Truck();
    void CFormulaTransfer_Mod();
    void BikeModeUnlocked();
    void VanModeUnlocked();
    void MonsterModeUnlocked();
    void QuadBikeModeUnlocked();
    void Set_Coins_Free();
    void WatchAdToGet300();

    const engine::call_table* calls() const override;

private:
    void show_level_panel(std::size_t mode);
    engine::routine delay_play();
};
