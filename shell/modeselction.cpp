/*
 * Turns stored integers into the state of the mode menu's cards, locks, watch-video buttons and
 * highlights. on_first_frame works in passes whose order matters: the count comes first, then the
 * highlights, the tried mode and the per-mode flags, so a later pass can open a card the count
 * left closed and hide a video button shown earlier. Mode_Unlock raises the stored count and
 * repeats the count-based steps. The class holds no count of its own; mode_count reads the key
 * anew on each call.
 */
#include "shell/modeselction.h"

#include <climits>
#include <cstddef>
#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/store/active_store.h"
#include "engine/ui/ui_button.h"
#include "shell/store_keys.h"

namespace {

constexpr int last_count_with_layout = 4; // "Mode_Unlocked" above this leaves cards and video buttons alone
constexpr double video_panel_seconds = 5; // real time
constexpr int first_progress_step = 20;   // unlock counter ranges that hide highlights
constexpr int second_progress_step = 40;
constexpr int parking_progress_step = 50;

int stored(std::string_view key) { return engine::settings().get_int(key, 0); }

// A key never written reads as 0, and a count of 0 still opens card 0.
int mode_count() { return stored(store_keys::Mode_Unlocked); }

void set_active(const engine::handle<engine::scene_object>& o, bool on) {
    if (engine::scene_object* p = o.get()) p->set_active(on);
}

// The entry of the array at a stored index, or null (with a log line) when the index is outside it.
engine::scene_object* at(const std::vector<engine::handle<engine::scene_object>>& list, int index,
                         std::string_view what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        engine::log::warning("modeselction: " + std::string(what) + " " + std::to_string(index) + " is outside the " +
                             std::to_string(list.size()) + " in the scene");
        return nullptr;
    }
    // An entry in range can still be null when its handle is empty, and that case is not logged,
    // so callers test the result.
    return list[static_cast<std::size_t>(index)].get();
}

} // namespace

engine::handle<modeselction> modeselction::_Instance;

void modeselction::on_create() { _Instance = this; }

void modeselction::on_first_frame() {
    // 1 and 2: cards and the watch-video button by the count of modes opened one by one.
    open_cards_up_to(mode_count());
    if (mode_count() <= last_count_with_layout) {
        hide_all_video_buttons();
        // Exactly one button is left on, the one for the next card: with a count of 2, cards 0 to
        // 2 are open and button 3 shows.
        show_video_button(mode_count() + 1, true);
    }

    // 3: highlights by the progress of other modes, in this order; nothing shows one again.
    const int jeep = stored(store_keys::UnlockedLevels);
    const int bike = stored(store_keys::UnlockedLevelsBike);
    // Each call hides the highlights from the first up to the given number, so the tests need no
    // else. A jeep value of 25 hides highlight 1, 45 hides 1 to 5, and 60 or more hides none by
    // itself.
    if (jeep >= first_progress_step && jeep < second_progress_step) hide_highlights(1);
    if (bike >= first_progress_step) hide_highlights(2);
    if (stored(store_keys::UnlockedLevelsParking) >= parking_progress_step) hide_highlights(3);
    if (stored(store_keys::UnlockedLevelsBikeParking) >= parking_progress_step) hide_highlights(4);
    if (jeep >= second_progress_step && jeep < second_progress_step + first_progress_step) hide_highlights(5);
    if (bike >= second_progress_step) hide_highlights(6);

    // 4: the mode being tried after a first-person level.
    if (stored(store_keys::TryingMode) == 1) {
        const int tried = stored(store_keys::UnlockedMode);
        // Tests the stored index once for all three steps; a bad one is logged here a single time
        // and leaves the cards as they are.
        if (at(All_Game_Modes, tried, "tried mode card") != nullptr) {
            open_card(tried);
            hide_lock(tried);
            show_video_button(tried, false);
        }
        // Saved even when the tried card was rejected, since it depends on TryingMode alone.
        engine::settings().set_int(store_keys::OldModeSelectValue, stored(store_keys::Mode_Select));
    }

    // 5: the stored mode flags.
    for (std::size_t k = 0; k < All_Game_Modes.size(); ++k) {
        const int card = static_cast<int>(k);
        // The card number is appended to the key, so card 3 reads "Mode_Unlocked3", while the bare
        // key holds the count. Only the value 1 opens a card.
        if (stored(std::string(store_keys::Mode_Unlocked) + std::to_string(card)) != 1) continue;
        open_card(card);
        hide_lock(card);
        show_video_button(card, false);
        // One set flag is enough to hide the unlock button, whichever card it belongs to.
        set_active(Mode_Unlock_Button, false);
    }
}

void modeselction::Set_Current_Mode(int mode) { engine::settings().set_int(store_keys::Mode_Select, mode); }

void modeselction::Mode_Unlock() {
    const int c = mode_count();
    // The count stops at INT_MAX, because adding 1 there would overflow a signed int, which is
    // undefined behaviour.
    const int count = c == INT_MAX ? c : c + 1;
    engine::settings().set_int(store_keys::Mode_Unlocked, count);
    open_cards_up_to(mode_count());
    if (mode_count() <= last_count_with_layout) {
        hide_all_video_buttons();
        // Going from 2 to 3 shows button 4; reaching 4 leaves every video button hidden.
        if (mode_count() < last_count_with_layout) show_video_button(mode_count() + 1, true);
    }
}

void modeselction::OnPress_WatchVideoReward() {
    set_active(Loading_Screen_Panel, true);
    // The wait runs in a routine, so this call returns at once with the panel still up.
    start_routine(hide_loading_panel_later());
}

void modeselction::mode() {
    // Acts on a count of exactly 1; with any other count the button keeps its state.
    if (mode_count() == 1) set_active(Mode_Unlock_Button, false);
}

void modeselction::Unlockmodes() {}

void modeselction::open_cards_up_to(int count) {
    // Above 4 nothing is opened here, so such cards depend on the per-mode flags or the tried
    // mode. A negative count passes this test but the loop then runs zero times.
    if (count > last_count_with_layout) return;
    // Cards 0..count; the ones beyond the scene's cards do not exist.
    for (int i = 0; i <= count && static_cast<std::size_t>(i) < All_Game_Modes.size(); ++i) {
        open_card(i);
        hide_lock(i);
    }
}

void modeselction::open_card(int card) {
    if (engine::scene_object* o = at(All_Game_Modes, card, "mode card"))
        if (auto* button = o->get_component<engine::ui_button>()) button->set_interactable(true);
}

void modeselction::hide_lock(int card) {
    // Unlike at(), a card without a lock entry is passed over without a log line, so the lock list
    // may be shorter than the card list.
    if (static_cast<std::size_t>(card) < All_Game_Modes_Locks.size() && card >= 0)
        set_active(All_Game_Modes_Locks[static_cast<std::size_t>(card)], false);
}

void modeselction::show_video_button(int card, bool on) {
    if (engine::scene_object* o = at(Video_Ad_Buttons, card, "watch-video button")) o->set_active(on);
}

void modeselction::hide_all_video_buttons() {
    for (const auto& b : Video_Ad_Buttons) set_active(b, false);
}

void modeselction::hide_highlights(int up_to) {
    const engine::handle<engine::scene_object>* glows[] = {&Mode_Glow_Image_01, &Mode_Glow_Image_02,
                                                           &Mode_Glow_Image_03, &Mode_Glow_Image_04,
                                                           &Mode_Glow_Image_05, &Mode_Glow_Image_06};
    // There is no bounds test, so up_to must not exceed the six entries above; the callers pass 1
    // to 6.
    for (int i = 0; i < up_to; ++i) set_active(*glows[i], false);
}

engine::routine modeselction::hide_loading_panel_later() {
    co_await engine::wait_real_seconds{video_panel_seconds};
    set_active(Loading_Screen_Panel, false);
}

const engine::call_table* modeselction::calls() const {
    using C = modeselction;
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("Set_Current_Mode", &C::Set_Current_Mode), engine::bind_call("Mode_Unlock", &C::Mode_Unlock),
         engine::bind_call("OnPress_WatchVideoReward", &C::OnPress_WatchVideoReward),
         engine::bind_call("mode", &C::mode), engine::bind_call("Unlockmodes", &C::Unlockmodes)}};
    return &table;
}
