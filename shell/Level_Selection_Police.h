#pragma once
// The level grid of the current first-person mode: the first GetCurrentLevelUnlocked buttons open, the first
// CurrentLevelCompleted marked completed (both read 1 on an empty store, so button 0 is open and completed).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class animator;
class ui_button;
class ui_scroll_view;
} // namespace engine

class Level_Selection_Police : public engine::component_of<Level_Selection_Police> {
public:
    enum class Mode_Name { Police_Cars = 0, Police_Bikes = 1, Police_Limo = 2, Police_Monster = 3, Police_Formula = 4 };

    std::vector<engine::handle<engine::ui_button>> Level_Selection_Buttons;
    std::vector<engine::handle<engine::scene_object>> Lock_Images;
    std::vector<engine::handle<engine::scene_object>> Completed; // each carries an image
    std::vector<engine::handle<engine::scene_object>> LockedText;
    std::vector<engine::handle<engine::scene_object>> UnLockedText;
    engine::handle<engine::ui_scroll_view> ScrollREc;
    int Current_Unlock_Levels = 0;
    int Current_Completed_levels = 0;
    // Key names, read by no operation.
    std::string Level_Selection_01_String = "Unlocked_Levels_Car";
    std::string Level_Selection_02_String = "Unlocked_Levels_Bike";
    std::string Level_Selection_03_String = "Unlocked_Levels_limo";
    std::string Level_Selection_04_String = "Unlocked_Levels_monster_truck";
    std::string Level_Selection_05_String = "Unlocked_Levels_formula_Car";
    std::string Level_Complete_Mode_01_String = "Mode01LevelComplted";
    std::string Level_Complete_Mode_02_String = "Mode02LevelComplted";
    std::string Level_Complete_Mode_03_String = "Mode03LevelComplted";
    std::string Level_Complete_Mode_04_String = "Mode04LevelComplted";
    std::string Level_Complete_Mode_05_String = "Mode05LevelComplted";
    engine::handle<engine::animator> CurrentAnimator;

    void on_activate() override;

    void DeActiveAnimator();
    void Check_Level_Numbers();
    void Set_Unlock_Logic();

    const engine::call_table* calls() const override;
};
