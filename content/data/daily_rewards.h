#pragma once
// The vehicle menu's daily-reward calendar: one row a day, the day's coins as the game pays them (the calendar's
// amounts feed the reward key; the coins into "Currency" come from the payment table itself).
#include <array>
#include <string>

#include "shell/IntegrationDailyRewards.h"

namespace content {

inline constexpr int calendar_days = static_cast<int>(IntegrationDailyRewards::day_coins.size());

inline std::string calendar_day_name(int day) { return "Day " + std::to_string(day); }

} // namespace content
