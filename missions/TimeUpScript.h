#pragma once
// The level countdown of the first-person levels and the jeep mode (and of any transport scene that carries it).
// The level's LevelManager hands it the level time; it counts down in scaled time and shows "0" + minutes + ":" +
// two-digit seconds; it stands still (showing the last minutes and seconds) while a cut-scene or offer runs or
// once frozen by a rewarded video; when the time reaches 0 it calls, once, the time-up entry of every mission UI
// manager present (first-person, motorbike, limousine, monster truck, formula, in that order). Managers of earlier
// scenes read empty through their handles and are skipped. It does nothing while a present manager has finished
// its level (the success follows) or is leaving the scene.
//
// The offer: freeze (reward 2), next material theme (reward 1) or decline. The stored theme is range-checked: a
// value outside the theme rows wraps to theme 0; renderers without a material of their row are skipped.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"

namespace engine {
class material;
class renderer;
class ui_text;
} // namespace engine
namespace services {
class follow_camera;
class motorbike_camera;
} // namespace services

class TimeUpScript : public engine::component_of<TimeUpScript> {
public:
    // A theme: one material per renderer, same order.
    struct MeshData {
        std::string CurrentName;
        std::vector<engine::handle<engine::renderer>> Mesh;
        std::vector<std::shared_ptr<engine::material>> MeshMaterials;
    };
    // One renderer with its full material list.
    struct MultiMaterial {
        std::string CurrentName;
        engine::handle<engine::renderer> Mesh;
        std::vector<std::shared_ptr<engine::material>> MeshMaterials;
    };
    struct MeshDataMulti {
        std::string CurrentName;
        std::vector<MultiMaterial> MutilMat;
    };

    static engine::handle<TimeUpScript> instance;

    bool StartCounter = false;                       // not read
    engine::handle<engine::scene_object> MainObject; // the display group
    engine::handle<engine::ui_text> Mode_02_Counter_Time;
    std::vector<int> Mode_02_Time_To_Complete_level; // not read
    float Current_Time_To_Complete_Level = 0;        // seconds left
    float TotalTime = 0;                             // seconds, as handed over
    bool Check_Time_is_over = false;                 // not read
    bool NosSelected = false;                        // not read
    engine::handle<engine::scene_object> AdPanel;    // the rewarded-video offer
    std::vector<MeshData> ChangeThemeData;
    std::vector<MeshDataMulti> ChnageThemeDataMulti;                   // may be empty
    std::vector<engine::handle<engine::scene_object>> CameraParticles; // not read
    std::vector<engine::handle<engine::scene_object>> NosParticles;    // not read
    engine::handle<services::follow_camera> CarCamera;                 // not read
    engine::handle<services::motorbike_camera> BikeCamera;             // not read
    bool CutSceneActive = false;
    int Mode_02_Reminder_Time = 0; // not read
    bool OnlyOnce = true;          // the time-up calls have not been made yet
    float Minutes = 0;
    float Seconds = 0;
    bool FreezeTime = false;
    engine::event_list<> TimesEvent; // raised once the offer was answered

    void on_create() override;
    void on_activate() override;
    void on_frame() override;

    void SetLevelTime(float seconds);
    void SetCutSceneActive(bool Value);
    void FuntionStartCounter();
    void FuntionNoCounter();
    void ButtonClickSound();
    void Freeze_Time_Ad();
    void ChangeThemeAd();
    void NoThanks();

    // The text the countdown shows for minutes and seconds.
    static std::string format(float minutes, float seconds);

    const engine::call_table* calls() const override;

private:
    void show_time();
    void answered();
};
