/*
 * Lets the player step through guns and play with, buy or unlock the shown one. CurrentIndex is
 * the shared state: the arrow buttons move it and call SetItemsData, which refreshes the model,
 * the lock display, the price and the stat bars. Buying and the ad unlock write the stored flag
 * and then rerun CheckLayout, which reads it back. MainMenuHandler fills in PreviousPanel before
 * it shows the picker, and NextButton hands control to its PlayLevel.
 */
#include "shell/GunSelection.h"

#include <algorithm>
#include <array>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "shell/FireBasseInit.h"
#include "shell/MainMenuHandler.h"
#include "shell/PlayerPrefsHandler.h"

engine::handle<GunSelection> GunSelection::instance;

namespace {

void show_all(const std::vector<engine::handle<engine::scene_object>>& list, bool on) {
    for (const auto& o : list)
        if (engine::scene_object* p = o.get()) p->set_active(on);
}

// A gun without an entry counts as 0, so its bar runs down to empty instead of reading past the
// list.
float value_of(const std::vector<float>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : 0.0f;
}

float fill_of(const engine::handle<engine::ui_image>& image) {
    const engine::ui_image* i = image.get();
    return i != nullptr ? i->fill_amount() : 0.0f;
}

void set_fill(const engine::handle<engine::ui_image>& image, float amount) {
    if (engine::ui_image* i = image.get()) i->set_fill_amount(amount);
}

// Drops the event when no driver is found, although FireBaseEvent itself could send without one.
void send(std::string_view event) {
    if (FireBasseInit::Instance() != nullptr) FireBasseInit::FireBaseEvent(event);
}

} // namespace

void GunSelection::on_create() { instance = this; }

void GunSelection::on_activate() {
    // Gun 0 is marked open on each activation, before the layout reads the flags, so the picker
    // starts on an unlocked gun.
    PlayerPrefsHandler::SetCurrentGunUnlock(0);
    CurrentIndex = 0;
    CheckLayout();
    SetItemsData();
}

int GunSelection::price() const {
    if (CurrentIndex >= 0 && static_cast<std::size_t>(CurrentIndex) < prices.size())
        return prices[static_cast<std::size_t>(CurrentIndex)];
    engine::log::warning("GunSelection: no price for gun " + std::to_string(CurrentIndex));
    return 0;
}

void GunSelection::CheckLayout() {
    const bool open = PlayerPrefsHandler::GetCurrentGunUnlock(CurrentIndex) == 1;
    show_all(LockedItems, !open);
    show_all(UnlockedItems, open);
}

void GunSelection::CheckDisplay() {
    show_all(GunsItems, false);
    if (CurrentIndex >= 0 && static_cast<std::size_t>(CurrentIndex) < GunsItems.size())
        if (engine::scene_object* gun = GunsItems[static_cast<std::size_t>(CurrentIndex)].get()) gun->set_active(true);
}

void GunSelection::DeActiveGuns() { show_all(GunsItems, false); }

void GunSelection::SetItemsData() {
    CheckDisplay();
    CheckLayout();
    if (engine::ui_text* t = PriceText.get()) t->set_text("GET THIS WITH " + std::to_string(price()));
    targetFillAmount01 = value_of(FIllAmounts01, CurrentIndex);
    targetFillAmount02 = value_of(FIllAmounts02, CurrentIndex);
    targetFillAmount03 = value_of(FIllAmounts03, CurrentIndex);
    // A run still going from the previous gun would write the same three bars, so it is stopped
    // before the new one starts.
    stop_all_routines();
    start_routine(fill_bars());
}

engine::routine GunSelection::fill_bars() {
    const std::array<engine::handle<engine::ui_image>*, 3> bars{&fillImage01, &fillImage02, &fillImage03};
    const std::array<float, 3> targets{targetFillAmount01, targetFillAmount02, targetFillAmount03};
    std::array<float, 3> starts{};
    // Starting from the current fill lets a quick change of guns go on from where the bars stand.
    // With start 0.2, target 0.8 and fillDuration 1, an elapsed time of 0.5 gives t = 0.5 and a
    // fill of 0.5.
    for (std::size_t i = 0; i < bars.size(); ++i) starts[i] = fill_of(*bars[i]);
    float elapsed = 0;
    while (elapsed < fillDuration) {
        elapsed += engine::time().delta;
        const float t = fillDuration > 0 ? std::min(1.0f, elapsed / fillDuration) : 1.0f;
        for (std::size_t i = 0; i < bars.size(); ++i) set_fill(*bars[i], starts[i] + (targets[i] - starts[i]) * t);
        co_await engine::next_frame{};
    }
    // Reached at once when fillDuration is 0 or less, as the loop is then skipped; the bars jump
    // to their targets.
    for (std::size_t i = 0; i < bars.size(); ++i) set_fill(*bars[i], targets[i]);
}

void GunSelection::RightButton() {
    MainMenuHandler::click();
    // With three guns last is 2, so a press at index 2 stays there; an empty list gives 0 rather
    // than -1.
    const int last = std::max(0, static_cast<int>(GunsItems.size()) - 1);
    CurrentIndex = std::min(CurrentIndex + 1, last);
    SetItemsData();
}

void GunSelection::LeftButton() {
    MainMenuHandler::click();
    CurrentIndex = std::max(CurrentIndex - 1, 0);
    SetItemsData();
}

void GunSelection::BuyGun() {
    MainMenuHandler::click();
    if (PlayerPrefsHandler::GetCurrentGunUnlock(CurrentIndex) == 1) return; // already open: nothing to pay for
    const int cost = price();
    if (PlayerPrefsHandler::Coins() < cost) {
        if (engine::scene_object* p = InSufficientCoins.get()) p->set_active(true);
        // The models are hidden while the notice is up; MainMenuHandler::WatchAdToGet300 shows the
        // current one again through CheckDisplay.
        DeActiveGuns();
        return;
    }
    PlayerPrefsHandler::Coins(PlayerPrefsHandler::Coins() - cost);
    PlayerPrefsHandler::SetCurrentGunUnlock(CurrentIndex);
    CheckLayout();
    send("Gun_Unlock_Coins");
}

void GunSelection::NextButton() {
    MainMenuHandler::click();
    PlayerPrefsHandler::GeCurrentPlayer(CurrentIndex);
    if (MainMenuHandler* menu = MainMenuHandler::Instance.get()) menu->PlayLevel();
    object().set_active(false);
}

void GunSelection::Unlock_By_Ad() {
    // Applies to the gun shown when the reward arrives, as CurrentIndex is read here, and leaves
    // the coins alone.
    PlayerPrefsHandler::SetCurrentGunUnlock(CurrentIndex);
    CheckLayout();
    MainMenuHandler::click();
    send("Gun_Unlocked_Ad");
}

void GunSelection::BackButton() {
    if (engine::scene_object* p = PreviousPanel.get()) p->set_active(true);
    object().set_active(false);
}

const engine::call_table* GunSelection::calls() const {
    using G = GunSelection;
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("CheckLayout", &G::CheckLayout), engine::bind_call("SetItemsData", &G::SetItemsData),
         engine::bind_call("CheckDisplay", &G::CheckDisplay), engine::bind_call("DeActiveGuns", &G::DeActiveGuns),
         engine::bind_call("RightButton", &G::RightButton), engine::bind_call("LeftButton", &G::LeftButton),
         engine::bind_call("BuyGun", &G::BuyGun), engine::bind_call("NextButton", &G::NextButton),
         engine::bind_call("Unlock_By_Ad", &G::Unlock_By_Ad), engine::bind_call("BackButton", &G::BackButton)}};
    return &table;
}
