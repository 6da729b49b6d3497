/*
 * Pays a fixed amount through mission_ui on each GetCoins call. The video button only asks
 * timed_show to display the loading object and pays nothing itself; both can be called by name.
 */
#include "shell/FreeCoins.h"

#include "shell/mission_ui.h"
#include "shell/timed_show.h"

engine::handle<FreeCoins> FreeCoins::Instance;

void FreeCoins::GetCoins() { mission_ui::add_currency(coins); }

void FreeCoins::OnPress_RewardedVideo() { timed_show::show_for_real_seconds(*this, Quality_loading, loading_seconds); }

const engine::call_table* FreeCoins::calls() const {
    static const engine::call_table table{component::calls(),
                                          {engine::bind_call("GetCoins", &FreeCoins::GetCoins),
                                           engine::bind_call("OnPress_RewardedVideo", &FreeCoins::OnPress_RewardedVideo)}};
    return &table;
}
