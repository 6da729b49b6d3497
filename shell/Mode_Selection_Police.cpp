/*
 * Keeps the open state of the modes as integers in the settings store and paints the buttons, lock
 * objects and mode images from it. Buying or unlocking a mode writes its flag and then runs the
 * refresh, which first turns progress marks into flags and then repaints. Activation stores the
 * flag of mode 0 without repainting, so the refresh has to be called before the picker shows the
 * stored state.
 */
#include "shell/Mode_Selection_Police.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/store/active_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "shell/PlayerPrefsHandler.h"

namespace {

void show(const engine::handle<engine::scene_object>& o, bool on) {
    if (engine::scene_object* p = o.get()) p->set_active(on);
}

template <class T>
T* at(const std::vector<engine::handle<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

} // namespace

// A missing key reads as 0, so a mode stays closed until exactly 1 is stored; with the default
// prefix, k = 3 reads "Mode_Unlocked3".
bool Mode_Selection_Police::open(int k) const {
    return engine::settings().get_int(Mode_Unlock_String + std::to_string(k), 0) == 1;
}

void Mode_Selection_Police::on_activate() {
    CurrentAnimator = object().get_component<engine::animator>();
    if (engine::animator* a = CurrentAnimator.get()) a->set_enabled(true);
    // Written on each activation, so mode 0 counts as open even with an empty store.
    engine::settings().set_int(Mode_Unlock_String + "0", 1);
}

void Mode_Selection_Police::DeActiveAnimator() {
    if (engine::animator* a = CurrentAnimator.get()) a->set_enabled(false);
}

void Mode_Selection_Police::ReFresh_Mode_Selection() {
    engine::key_value_store& store = engine::settings();
    const std::array<const std::string*, 5> marks{&Mode_01_String, &Mode_02_String, &Mode_03_String, &Mode_04_String,
                                                  &Mode_05_String};
    // The marks are read before the buttons are painted, so a mode earned since the last run opens
    // in this one. The k-th mark opens mode k: 9 under Mode_02_String sets "Mode_Unlocked2", while
    // 8 does not. Flags are set but not cleared here, so a bought mode stays open with a low mark.
    for (std::size_t k = 1; k <= marks.size(); ++k)
        if (store.get_int(*marks[k - 1], 0) > opening_mark) store.set_int(Mode_Unlock_String + std::to_string(k), 1);
    // The button list sets the number of passes; the lock and image lists may be shorter, hence
    // the bound checks.
    for (std::size_t b = 0; b < Game_Modes_Buttons.size(); ++b) {
        const bool on = open(static_cast<int>(b));
        if (engine::ui_button* button = Game_Modes_Buttons[b].get()) button->set_interactable(on);
        if (b < Lock_objects.size()) show(Lock_objects[b], !on);
        if (b < Mode_Images.size())
            for (const auto& image : Mode_Images[b].Mode_Images)
                if (engine::ui_image* i = image.get())
                    i->set_color(on ? Unlock_Color_Mode_Image : Lock_Color_Mode_Image);
    }
}

// Overwrites the stored progress with 1, which is too low to open a mode; flags already stored
// stay as they are.
void Mode_Selection_Police::InitLevels() {
    engine::key_value_store& store = engine::settings();
    for (const std::string* mark :
         {&Mode_01_String, &Mode_02_String, &Mode_03_String, &Mode_04_String, &Mode_05_String})
        store.set_int(*mark, 1);
}

void Mode_Selection_Police::BuyMode(int mode) {
    if (open(mode)) return; // an open mode is not sold again
    // A balance equal to the price is enough: 1000 buys and leaves 0, 999 shows the notice and
    // takes nothing.
    if (PlayerPrefsHandler::Coins() < mode_price) {
        show(InSufficientCoins, true);
        return;
    }
    PlayerPrefsHandler::Coins(PlayerPrefsHandler::Coins() - mode_price);
    Unlock_Mode_By_Number(mode);
}

void Mode_Selection_Police::Unlock_Mode_By_Number(int k) {
    engine::settings().set_int(Mode_Unlock_String + std::to_string(k), 1);
    ReFresh_Mode_Selection();
}

void Mode_Selection_Police::BikeModeUnlocked() { Unlock_Mode_By_Number(1); }
void Mode_Selection_Police::VanModeUnlocked() { Unlock_Mode_By_Number(2); }
void Mode_Selection_Police::MonsterModeUnlocked() { Unlock_Mode_By_Number(3); }
void Mode_Selection_Police::QuadBikeModeUnlocked() { Unlock_Mode_By_Number(4); }

// GetCurrentMode with an argument is the setter, so this call also changes which keys the
// mode-prefixed properties use.
void Mode_Selection_Police::Set_Current_Mode(int mode) { PlayerPrefsHandler::GetCurrentMode(mode); }

const engine::call_table* Mode_Selection_Police::calls() const {
    using M = Mode_Selection_Police;
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("DeActiveAnimator", &M::DeActiveAnimator),
                                           engine::bind_call("ReFresh_Mode_Selection", &M::ReFresh_Mode_Selection),
                                           engine::bind_call("InitLevels", &M::InitLevels),
                                           engine::bind_call("BuyMode", &M::BuyMode),
                                           engine::bind_call("Unlock_Mode_By_Number", &M::Unlock_Mode_By_Number),
                                           engine::bind_call("BikeModeUnlocked", &M::BikeModeUnlocked),
                                           engine::bind_call("VanModeUnlocked", &M::VanModeUnlocked),
                                           engine::bind_call("MonsterModeUnlocked", &M::MonsterModeUnlocked),
                                           engine::bind_call("QuadBikeModeUnlocked", &M::QuadBikeModeUnlocked),
                                           engine::bind_call("Set_Current_Mode", &M::Set_Current_Mode)}};
    return &table;
}
