#pragma once
// Stand-in for the calendar base of the daily rewards: the calendar (`DailyRewards`, one shared instance reached
// through its class) with its reward rows by day and a clock offset. Its display is in daily_rewards_interface.h.
//
// When a day can be claimed (the calendar base's own rule): the days are claimed in row order, one per calendar
// date. Nothing claimed yet: day 1 is open. After a claim, the next day opens once the calendar's date (the device
// date moved by `Time_To_Debug` hours) is later than the date of the last claim; after the last row the calendar
// starts again at day 1 ("claimed_Day" := 0 at that restart). A clock set back, or a second claim on the same
// date, opens nothing, so no date ever pays twice.
//
// Stored state (its own keys): "LastReward" the last claimed day (0: none), "LastRewardTime" the calendar time of
// that claim as round-trip text, "DebugTime" the offset in whole hours. A claim time that cannot be read while a
// day was claimed is logged and taken as a claim made now (the next day opens tomorrow); a stored day outside
// the rows is logged and held to them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/device_clock.h"
#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"
#include "engine/ui/sprite.h"

namespace services {

struct Reward {
    std::string Daily_Reward_Name;
    int Daily_Reward_Amount = 0;
    engine::sprite_ref Daily_Image;
};

class DailyRewards : public engine::component_of<DailyRewards> {
public:
    static constexpr std::string_view last_reward_key = "LastReward";
    static constexpr std::string_view last_reward_time_key = "LastRewardTime";
    static constexpr std::string_view debug_time_key = "DebugTime";
    static constexpr std::string_view claimed_day_key = "claimed_Day";
    static constexpr int hours_per_day = 24;

    // What happened to a day, for the runner's trace: the display showed it, it was paid, or a claim was refused.
    enum class day_event : std::uint8_t { shown, claimed, refused };

    // The shared calendar: the one made last that still lives, or null.
    static DailyRewards* instance();

    std::vector<Reward> All_Daily_rewards; // index = day - 1
    int Time_To_Debug = 0;                 // hours added to the device clock; stored under "DebugTime"
    // Scene data: raised with the claimed day once its claim is stored (the game pays it).
    engine::event_list<int> on_claim;
    // Every day event, with the day (the runner traces them).
    engine::callback_list<day_event, int> on_day_event;

    // Becomes the shared calendar and takes the stored clock offset.
    void on_create() override;

    // The row of the day (1 = the first), or null outside the rows.
    const Reward* Get_Current_Reward_Day(int day) const;

    // The calendar's own time: the device clock moved by the offset.
    engine::date_time calendar_time() const;
    // The day the calendar offers next (claimable now or later), 1..rows; 0 without rows.
    int next_day() const;
    // True when next_day() can be claimed now.
    bool can_claim() const;
    // Claims the open day: stores it, raises on_claim and returns it; 0 (a refusal, traced) when none is open.
    int claim();
    // Moves the calendar's clock by whole hours (stored); the offset stops at the int limits.
    void add_debug_hours(int hours);
    // Reports a shown day (the display calls it when it redraws).
    void report_shown() { on_day_event.raise(day_event::shown, next_day()); }

private:
    // The stored state is read at first use, once the scene has filled the rows.
    void load() const;
    int rows() const { return static_cast<int>(All_Daily_rewards.size()); }

    mutable bool loaded_ = false;
    mutable int last_day_ = 0;           // last claimed day, 0..rows
    mutable bool claimed_once_ = false;  // a claim time is known
    mutable std::int64_t last_date_ = 0; // calendar day number of the last claim
};

} // namespace services
