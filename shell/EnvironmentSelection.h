#pragma once
// The first-person menu's environment picker: beast and jungle environment buttons, each open while its group's
// stored flag is set ("PP_CurrentBeastEnv" + n, "PP_CurrentForestEnv" + n). One numbering serves purchases and
// rewarded unlocks: flag 1 is the desert, flag 2 the snow of each group (flag 0, the forest, is always open and
// has no entry in the button lists). An environment sells for 1000 "Coins"; an open one is not charged again.
// A button stores its environment as the current mode.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ui_button;
}

class EnvironmentSelection : public engine::component_of<EnvironmentSelection> {
public:
    static engine::handle<EnvironmentSelection> Instance;
    static constexpr int environment_price = 1000;
    static constexpr int desert = 1; // flag numbers of both groups
    static constexpr int snow = 2;

    std::vector<engine::handle<engine::ui_button>> BeastButtons; // index = flag number; empty entries skipped
    std::vector<engine::handle<engine::scene_object>> BeastLockImages;
    std::vector<engine::handle<engine::ui_button>> JungleButtons;
    std::vector<engine::handle<engine::scene_object>> JungleLockImages;
    engine::handle<engine::scene_object> InSufficientCoins;

    void on_create() override;
    void on_activate() override;

    void CheckLayout();
    void BuyBeastMode(int n);
    void BuyJungleMode(int n);
    void Unlock_Mode_By_Number_Beast(int n);
    void Unlock_Mode_By_Number_Jungle(int n);
    void Set_Current_Mode(int mode);
    void Unlock_Beast_Desert_Ad();
    void Unlock_Beast_Snow_Ad();
    void Unlock_Jungle_Desert_Ad();
    void Unlock_Jungle_Snow_Ad();

    const engine::call_table* calls() const override;
};
