#pragma once
// The first-person menu's picker of five vehicle modes. The buttons open by the stored flags "Mode_Unlocked" + k
// (all 1 from the first start); a refresh also opens mode k + 1 once the vehicle game's progress mark of mode k is
// above 8; a closed mode sells for 1000 "Coins" (an open one is not charged again).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/colour.h"

namespace engine {
class animator;
class ui_button;
class ui_image;
class ui_scroll_view;
} // namespace engine

class Mode_Selection_Police : public engine::component_of<Mode_Selection_Police> {
public:
    static constexpr int mode_price = 1000;
    static constexpr int opening_mark = 8; // a progress mark above this opens the next mode

    struct Mode_Images_data {
        std::vector<engine::handle<engine::ui_image>> Mode_Images;
    };

    std::vector<engine::handle<engine::ui_button>> Game_Modes_Buttons; // index = mode number
    std::vector<engine::handle<engine::scene_object>> Selected_Images;
    std::vector<engine::handle<engine::scene_object>> Lock_objects;
    std::vector<Mode_Images_data> Mode_Images;
    engine::handle<engine::ui_scroll_view> ScrollREc;
    engine::colour Unlock_Color_Mode_Image = engine::colour::white();
    engine::colour Lock_Color_Mode_Image{0.4f, 0.4f, 0.4f, 1};
    engine::handle<engine::scene_object> InSufficientCoins;
    engine::handle<engine::animator> CurrentAnimator;
    std::string Mode_Unlock_String = "Mode_Unlocked";
    std::string Mode_01_String = "Unlocked_Levels_Car";
    std::string Mode_02_String = "Unlocked_Levels_Bike";
    std::string Mode_03_String = "Unlocked_Levels_limo";
    std::string Mode_04_String = "Unlocked_Levels_monster_truck";
    std::string Mode_05_String = "Unlocked_Levels_formula_Car";

    void on_activate() override;

    void DeActiveAnimator();
    void ReFresh_Mode_Selection();
    void InitLevels();
    void BuyMode(int mode);
    void Unlock_Mode_By_Number(int k);
    void BikeModeUnlocked();
    void VanModeUnlocked();
    void MonsterModeUnlocked();
    void QuadBikeModeUnlocked();
    void Set_Current_Mode(int mode);

    const engine::call_table* calls() const override;

private:
    bool open(int k) const;
};
