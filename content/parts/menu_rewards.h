#pragma once
// The vehicle menu's rewards: the daily-reward calendar behind "DailyRewardButton" (its panel shows the next day;
// "ClaimRewardButton" claims it, "WatchVideoRewardButton" moves the calendar a day on, "CloseRewardButton" closes
// the claimed-reward panel, "CloseDailyRewardButton" the calendar), the free coins ("FreeCoinsButton": 1000, and
// "FreeCoinsVideoButton") and the first-person coin balance ("CoinsText").
namespace engine {
class scene_object;
class world;
} // namespace engine

namespace content {

void add_menu_rewards(engine::world& w, engine::scene_object& canvas, engine::scene_object& manager);

} // namespace content
