#pragma once
// Mission UI manager of the play scene "GamePlay", which hosts the first-person game and the jeep transport
// mode, and the registry of HUD objects that the level controller, enemies, health, player glue, control switching
// and crosshair reach through `instance`. The jeep park sensor, the level objects and finish triggers call
// SuccessPannel; the level countdown OnTimesUp; deaths OnFail; every enemy death OnEnemyKill.
//
// A level ends once: the first of success, fail or time-up shows its panel; later calls of any of the three do
// nothing. The kill that reaches the target finishes the level: the level keys advance at once (one time) and
// one success follows 3 s later; later kills still count but change nothing stored and schedule nothing. From a
// level's finish (that kill, a finish trigger, the jeep's last park) to its success panel, the countdown stands
// and the time-up and fail entries do nothing, as after a shown end panel, so a win in the last seconds shows
// the success panel and pays. The
// success entry switches off the level that was finished, captured when it finished (kill target or finish
// trigger), else the stored level at that moment (the jeep sensor); the won event names the same level. "Next"
// after a level won without advancing the stored level (the jeep) advances it first, so it plays the next level.
// Once the loading panel is up the scene is being left: no end entry, kill or trigger changes anything.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace services {
class drone_camera;
class hud_navigation;
} // namespace services
class PlayerHitEffect;
namespace engine {
class audio_source;
class ui_image;
class ui_text;
} // namespace engine

class UiManager : public engine::component_of<UiManager> {
public:
    // A control set switched by name.
    struct ControlsData {
        std::string name;
        engine::handle<engine::scene_object> CanvasObject;
        engine::handle<engine::scene_object> CameraObject;
    };
    enum class LevelAnimal {
        Lion = 0,
        Elephant = 1,
        Cow = 2,
        Hippo = 3,
        Wolf = 4,
        Goat = 5,
        Bear = 6,
        Pig = 7,
        Ostrich = 8,
        Rhino = 9,
        Tiger = 10,
        Deer = 11,
        Crocodile = 12
    };

    static engine::handle<UiManager> instance;

    int Current_Level_number = 0;                              // the jeep level, a scene value
    engine::handle<engine::scene_object> Mode_01_Pause_Button; // not read
    engine::handle<engine::scene_object> Mode_01_Reset_Button; // not read
    engine::handle<engine::scene_object> Mode_01_Pause_Menu;
    engine::handle<engine::scene_object> Level_Complete_Pannel;
    engine::handle<engine::scene_object> Level_Failed_Pannel;
    engine::handle<engine::scene_object> HuntingControls; // switched with Hudcanvas by the level objects
    engine::handle<engine::scene_object> Hudcanvas;
    engine::handle<engine::scene_object> Loading_Screen_Pannel; // carries a SceneLoader
    engine::handle<engine::scene_object> FadeOutPannel;
    engine::handle<engine::scene_object> ObjectivePannel;        // also hides the crosshair
    engine::handle<engine::scene_object> AdsPanel;               // around rewarded videos; hides the crosshair
    engine::handle<engine::scene_object> Parking_Loading_Screen; // the jeep's parking progress image
    engine::handle<engine::scene_object> Parking_Timer_Object;   // the jeep's countdown object; not read
    engine::handle<engine::audio_source> Button_Click_Sound;     // stopped on pause
    engine::handle<engine::ui_text> Mode_01_Game_bonus;          // not written
    engine::handle<engine::ui_text> Mode_01_Time_Bonus;          // not written
    engine::handle<engine::ui_text> Mode_01_Total_Bonus;         // not written
    engine::handle<engine::ui_text> KillText;                    // CurrentKills + "/" + TotalKills, every frame
    engine::handle<engine::ui_image> PlayerHealth;               // filled by the player object
    engine::handle<PlayerHitEffect> PlayerhitEffect; // the hit flash, started by the health model on every damage
    engine::handle<services::hud_navigation> HudNav; // the player glue hands it the player's camera and transform
    engine::handle<engine::scene_object> Mode_01_Vehicle_Camera; // carries the vehicle package's camera
    engine::handle<services::drone_camera> HelicopterCamera;     // the helicopter camera package's rig
    std::vector<ControlsData> Controls;
    engine::sprite_ref DefaultSprite; // crosshair: normal
    engine::sprite_ref TargetSprite;  // crosshair: enemy in front
    engine::sprite_ref CenterDot;
    std::vector<engine::handle<engine::scene_object>> ImagesSet; // animal images
    int CurrentLevel = 0;                                        // not read
    int CurrentSubLevel = 0;                                     // not read
    LevelAnimal CurrentLevelAnimal = LevelAnimal::Lion;          // not read

    void on_create() override;
    void on_first_frame() override;

    // Sends the named event through the analytics driver when it exists; otherwise nothing.
    void FireBaseEvent(std::string Eventname);
    // The level result events of the hunting modes ("Beast_Lvl_" in the beast's environments, "Jungle_Lvl_" in
    // the jungle's, + level + 1 + "_Won" / "_Failed", shell/hunt_modes.h); other modes send none.
    void FEventsWin();
    void FEventsFail();

    void ClickSound();
    void PauseButton();
    void ResumeButton();
    void RestartButton();
    void RestartButtonLevelFail();
    void HomeButton();
    void NextLevelButton();
    void ResetPosition();
    void OnTimesUp();
    void OnFail();
    void SuccessPannel();
    void OnEnemyKill();
    void NoCameras();
    void SetCameraOff(bool Value);

    // The level event "Beast_Lvl_" (modes 0 to 2) or "Jungle_Lvl_" (3 to 5) + level + 1 + result; empty in
    // other modes.
    static std::string level_event_name(int mode, int level, std::string_view result);

    // A finish trigger has finished this level (before it advances the stored level): the success entry names it.
    void level_finished(int level);
    // The level's goal is reached (its kill target, the clearing of a range): finished, and the success entry
    // follows after the success delay (3 s of game time).
    void goal_reached(int level);
    // The level's finish is reached without a level to name (the jeep's last park): the success entry follows.
    void finish_reached();
    // Finished, or an end panel shown.
    bool level_ended() const { return ended_ != end_state::playing; }
    // The level countdown stands: the level is finished or won, or the scene is being left.
    bool countdown_stands() const;
    // True once a level has ended, or (with a log line naming the step) once the loading panel is up: the scene
    // is being left and nothing in it may end a level or advance its keys any more.
    bool level_closed(std::string_view step) const;

    const engine::call_table* calls() const override;

private:
    enum class end_state { playing, finishing, won, failed, timed_up };
    bool panel_shown() const { return ended_ != end_state::playing && ended_ != end_state::finishing; }
    void level_event(const char* result, int level);

    end_state ended_ = end_state::playing;
    bool target_reached_ = false;
    int finished_level_ = -1; // captured when the level finished; -1: none yet
};
