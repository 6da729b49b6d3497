/*
 * Lets the player open and choose environments in two groups, beast and jungle. PlayerPrefsHandler
 * holds which ones are open, and CheckLayout redraws buttons and locks from it, so each unlock is
 * stored first and the layout refreshed after. Coins go through buy, which serves both groups by
 * way of a group record; rewarded videos go through the four ad methods, which charge nothing.
 * Events are sent last.
 */
#include "shell/EnvironmentSelection.h"

#include <array>
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/ui/ui_button.h"
#include "shell/FireBasseInit.h"
#include "shell/MainMenuHandler.h"
#include "shell/PlayerPrefsHandler.h"

engine::handle<EnvironmentSelection> EnvironmentSelection::Instance;

namespace {

// Without a FireBasseInit instance the event is dropped, so choosing and buying work without it.
void send(std::string_view event) {
    if (FireBasseInit::Instance() != nullptr) FireBasseInit::FireBaseEvent(event);
}

void lay_out(const std::vector<engine::handle<engine::ui_button>>& buttons,
             const std::vector<engine::handle<engine::scene_object>>& locks, int (*flag)(int)) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::ui_button* b = buttons[i].get();
        if (b == nullptr) continue;
        // The position in the list is the environment number, and only a flag of exactly 1 counts
        // as open. If flag(1) gives 0, button 1 cannot be pressed and lock 1 is shown.
        const bool on = flag(static_cast<int>(i)) == 1;
        b->set_interactable(on);
        // The lock list may be shorter than the button list; buttons past its end simply have no
        // lock to switch.
        if (i < locks.size())
            if (engine::scene_object* lock = locks[i].get()) lock->set_active(!on);
    }
}

// What differs between the two groups, so that buy needs no branches for them. After set(n),
// get(n) is expected to give 1.
struct group {
    int (*get)(int);
    void (*set)(int);
    std::string_view desert_coins, snow_coins;
};
constexpr group beast{PlayerPrefsHandler::GetCurrentBeastEnv, PlayerPrefsHandler::SetCurrentBeastEnv,
                      "Beast_Desert_Coins", "Beast_Snow_Coins"};
constexpr group jungle{PlayerPrefsHandler::GetCurrentJungleEnv, PlayerPrefsHandler::SetCurrentJungleEnv,
                       "Jungle_Desert_Coins", "Jungle_Snow_Coins"};

// Indexed by mode number: 0 to 2 are the beast modes, 3 to 5 the jungle ones, so mode 4 sends
// "Jungle_Desert_Clicked". The order must not change.
constexpr std::array<std::string_view, 6> mode_events{"Beast_Foreset_Clicked", "Beast_Desert_Clicked",
                                                      "Beast_Snow_Clicked",    "Jungle_Foreset_Clicked",
                                                      "Jungle_Desert_Clicked", "Jungle_Snow_Clicked"};

} // namespace

// The picker created last takes over the handle, and GiveRewardToUser reaches the ad unlocks
// through it.
void EnvironmentSelection::on_create() { Instance = this; }
void EnvironmentSelection::on_activate() { CheckLayout(); }

void EnvironmentSelection::CheckLayout() {
    lay_out(BeastButtons, BeastLockImages, PlayerPrefsHandler::GetCurrentBeastEnv);
    lay_out(JungleButtons, JungleLockImages, PlayerPrefsHandler::GetCurrentJungleEnv);
}

namespace {

void buy(EnvironmentSelection& picker, const group& g, int n) {
    MainMenuHandler::click();
    if (g.get(n) == 1) return; // already open: nothing to pay for
    // Having exactly the price is enough and leaves 0 coins. With less, the panel is shown and
    // neither coins nor flags change.
    if (PlayerPrefsHandler::Coins() < EnvironmentSelection::environment_price) {
        if (engine::scene_object* p = picker.InSufficientCoins.get()) p->set_active(true);
        return;
    }
    PlayerPrefsHandler::Coins(PlayerPrefsHandler::Coins() - EnvironmentSelection::environment_price);
    g.set(n);
    picker.CheckLayout();
    // Reached only after a completed purchase; a number that is neither snow nor desert sends no
    // event.
    if (n == EnvironmentSelection::snow) send(g.snow_coins);
    if (n == EnvironmentSelection::desert) send(g.desert_coins);
}

} // namespace

void EnvironmentSelection::BuyBeastMode(int n) { buy(*this, beast, n); }
void EnvironmentSelection::BuyJungleMode(int n) { buy(*this, jungle, n); }

// Opens the environment without checking or taking coins, and sends no event; the callers add
// their own.
void EnvironmentSelection::Unlock_Mode_By_Number_Beast(int n) {
    PlayerPrefsHandler::SetCurrentBeastEnv(n);
    CheckLayout();
}

void EnvironmentSelection::Unlock_Mode_By_Number_Jungle(int n) {
    PlayerPrefsHandler::SetCurrentJungleEnv(n);
    CheckLayout();
}

void EnvironmentSelection::Set_Current_Mode(int mode) {
    PlayerPrefsHandler::GetCurrentMode(mode);
    // A mode outside 0 to 5 is still passed to PlayerPrefsHandler above, but has no event name and
    // must not index the array.
    if (mode >= 0 && static_cast<std::size_t>(mode) < mode_events.size())
        send(mode_events[static_cast<std::size_t>(mode)]);
    MainMenuHandler::click();
}

// This and the next three are the receivers of reward numbers 3 to 6 in
// AdManagerNew::GiveRewardToUser, in the same order.
void EnvironmentSelection::Unlock_Beast_Desert_Ad() {
    Unlock_Mode_By_Number_Beast(desert);
    send("Beast_Desert_Ad");
}
void EnvironmentSelection::Unlock_Beast_Snow_Ad() {
    Unlock_Mode_By_Number_Beast(snow);
    send("Beast_Snow_Ad");
}
void EnvironmentSelection::Unlock_Jungle_Desert_Ad() {
    Unlock_Mode_By_Number_Jungle(desert);
    send("Jungle_Desert_Ad");
}
void EnvironmentSelection::Unlock_Jungle_Snow_Ad() {
    Unlock_Mode_By_Number_Jungle(snow);
    send("Jungle_Snow_Ad");
}

const engine::call_table* EnvironmentSelection::calls() const {
    using E = EnvironmentSelection;
    // Built on the first call and kept, so the returned pointer stays valid.
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("CheckLayout", &E::CheckLayout), engine::bind_call("BuyBeastMode", &E::BuyBeastMode),
         engine::bind_call("BuyJungleMode", &E::BuyJungleMode),
         engine::bind_call("Unlock_Mode_By_Number_Beast", &E::Unlock_Mode_By_Number_Beast),
         engine::bind_call("Unlock_Mode_By_Number_Jungle", &E::Unlock_Mode_By_Number_Jungle),
         engine::bind_call("Set_Current_Mode", &E::Set_Current_Mode),
         engine::bind_call("Unlock_Beast_Desert_Ad", &E::Unlock_Beast_Desert_Ad),
         engine::bind_call("Unlock_Beast_Snow_Ad", &E::Unlock_Beast_Snow_Ad),
         engine::bind_call("Unlock_Jungle_Desert_Ad", &E::Unlock_Jungle_Desert_Ad),
         engine::bind_call("Unlock_Jungle_Snow_Ad", &E::Unlock_Jungle_Snow_Ad)}};
    return &table;
}
