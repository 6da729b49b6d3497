#pragma once
// The first-person menu's gun picker: one model per gun (gun number = player template number), three stat bars
// that animate to the shown gun's values over fillDuration seconds of scaled time, a price caption, buying for
// coins (an open gun is not charged again) or by rewarded video (reward 8), and play with the shown gun.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ui_image;
class ui_text;
} // namespace engine

class GunSelection : public engine::component_of<GunSelection> {
public:
    static engine::handle<GunSelection> instance;

    engine::handle<engine::scene_object> PreviousPanel; // the level grid to return to
    std::vector<engine::handle<engine::scene_object>> GunsItems;
    engine::handle<engine::ui_image> fillImage01;
    engine::handle<engine::ui_image> fillImage02;
    engine::handle<engine::ui_image> fillImage03;
    std::vector<float> FIllAmounts01; // per gun, 0 to 1
    std::vector<float> FIllAmounts02;
    std::vector<float> FIllAmounts03;
    std::vector<engine::handle<engine::scene_object>> LockedItems;   // shown while the gun is locked
    std::vector<engine::handle<engine::scene_object>> UnlockedItems; // shown while it is open
    std::vector<int> prices;
    engine::handle<engine::ui_text> PriceText;
    engine::handle<engine::scene_object> InSufficientCoins;
    int CurrentIndex = 0;
    float fillDuration = 1;      // seconds
    float currentFillAmount = 0; // not read
    float targetFillAmount01 = 0;
    float targetFillAmount02 = 0;
    float targetFillAmount03 = 0;

    void on_create() override;
    void on_activate() override;

    void CheckLayout();
    void SetItemsData();
    void CheckDisplay();
    void DeActiveGuns();
    void RightButton();
    void LeftButton();
    void BuyGun();
    void NextButton();
    void Unlock_By_Ad();
    void BackButton();

    const engine::call_table* calls() const override;

private:
    engine::routine fill_bars();
    int price() const;
};
