#pragma once
// The component of each first-person (and jeep) level object. Creation switches its sub-levels off; activation
// (when the level controller switches the level on) raises the level's designer events, hands the level time to
// the countdown and, for a level that shows an animal, sends the level-start event and shows that animal's
// image. The setters serve the level's designer and animation events.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"

class LevelManager : public engine::component_of<LevelManager> {
public:
    engine::event_list<> LevelEvents;
    std::vector<engine::handle<engine::scene_object>> SubLevels;
    float LevelTime = 0;              // seconds; 0 or less hands over no time
    std::vector<float> SubLevelsTime; // not read
    bool SetAnimal = false;
    int IndexAnimal = 0; // index into the UI manager's animal images

    void on_create() override;
    void on_activate() override;

    // "Beast_Lvl_" / "Jungle_Lvl_" + level + 1 + "_Started", in the hunting modes only (beast 0 to 2, jungle 3 to
    // 5), when the analytics driver exists.
    void FEvents();
    void SucessPanel();
    void SetFadeEffect(bool Value);
    void SetObjective(bool Value);
    void SetCutSceneactive(bool Value);
    void SetNocameras(bool Value);
    void SetControls(bool Value);

    const engine::call_table* calls() const override;
};
