/*
 * Builds the vehicle menu's daily-reward calendar, free-coin buttons and coin balance. The
 * calendar, its integration and the free coins are components on the manager, while the panels and
 * buttons that drive them go under the canvas. Buttons and the calendar's claim event reach their
 * targets through method names given as text, so a renamed method must be renamed here too.
 */
#include "content/parts/menu_rewards.h"

#include "content/data/daily_rewards.h"
#include "content/ui/ui_kit.h"
#include "services/daily_rewards.h"
#include "services/daily_rewards_interface.h"
#include "services/shine_effect.h"
#include "shell/CoinsUpdate.h"
#include "shell/FreeCoins.h"
#include "shell/IntegrationDailyRewards.h"
#include "shell/PlayShineEffect.h"

namespace content {
namespace {

// One sweep every two seconds.
constexpr float shine_sweeps_per_second = 0.5f;

using ui_kit::make_button;
using ui_kit::make_object;
using ui_kit::make_text;

void add_calendar(engine::world& w, engine::scene_object& canvas, engine::scene_object& manager) {
    auto& calendar = manager.add_component<services::DailyRewards>();
    // Days count from 1 and day_coins from 0, so day 1 takes day_coins[0]; the table needs at
    // least calendar_days entries.
    for (int day = 1; day <= calendar_days; ++day)
        calendar.All_Daily_rewards.push_back({.Daily_Reward_Name = calendar_day_name(day),
                                              .Daily_Reward_Amount = IntegrationDailyRewards::day_coins[day - 1],
                                              .Daily_Image = engine::make_sprite(calendar_day_name(day))});
    auto& integration = manager.add_component<IntegrationDailyRewards>();
    calendar.on_claim.bind_dynamic(integration, "Player_Claim_Daily_Rewards_Prize");

    engine::scene_object& panel = make_object(w, &canvas, "DailyRewardPanel", false);
    auto& display = panel.add_component<services::DailyRewardsInterface>();
    display.Game_Daily_Rewards = calendar;
    display.day_text = make_text(w, &panel, "DailyRewardDay");
    make_button(w, &panel, "ClaimRewardButton", display, "claim_pressed");
    // This button gets two bindings on the same component: Next_Daily_Reward here, then the video
    // method on the next line.
    engine::ui_button& video = make_button(w, &panel, "WatchVideoRewardButton", integration, "Next_Daily_Reward");
    video.on_click().bind(integration, "Get_Next_Day_Reward_By_Watch_AD");
    integration.Video_loading = ui_kit::make_image(w, &panel, "RewardVideoLoading", false).object();
    // Sits inside the calendar panel, so closing the calendar hides it too, though its own on or
    // off state stays as it was.
    engine::scene_object& claimed = make_object(w, &panel, "RewardClaimedPanel", false);
    display.rewarded_panel = claimed;
    display.Rewarded_Panel_Text_Reward = make_text(w, &claimed, "RewardClaimedText");
    make_button(w, &claimed, "CloseRewardButton", display, "close_reward_panel");
    // switches takes the objects to turn off first and those to turn on second; the open button
    // below passes the same panel the other way round.
    ui_kit::switches(make_button(w, &panel, "CloseDailyRewardButton"), {&panel}, {});

    engine::ui_button& open = make_button(w, &canvas, "DailyRewardButton");
    ui_kit::switches(open, {}, {&panel});
    // The calendar's button glints to draw the eye.
    open.object().add_component<services::shine_effect>();
    open.object().add_component<PlayShineEffect>().Speed = shine_sweeps_per_second;
}

} // namespace

void add_menu_rewards(engine::world& w, engine::scene_object& canvas, engine::scene_object& manager) {
    add_calendar(w, canvas, manager);
    auto& coins = manager.add_component<FreeCoins>();
    make_button(w, &canvas, "FreeCoinsButton", coins, "GetCoins");
    make_button(w, &canvas, "FreeCoinsVideoButton", coins, "OnPress_RewardedVideo");
    coins.Quality_loading = ui_kit::make_image(w, &canvas, "QualityLoadingPanel", false).object();
    engine::scene_object& balance = make_object(w, &canvas, "CoinsBalance");
    // Made before CoinsUpdate is added, so the text is already under the balance object when Reset
    // runs.
    make_text(w, &balance, "CoinsText", "0");
    balance.add_component<CoinsUpdate>().Reset();
}

} // namespace content
