/*
 * Subscribes to every non-template calendar found at a gathering and turns its day events into
 * trace lines. The lines come from the callback as events happen, so nothing is compared per
 * frame. calendars_ pairs each calendar's handle with its subscription token, which the destructor
 * needs to unsubscribe.
 */
#include "app/reward_watch.h"

#include <algorithm>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "services/daily_rewards.h"
#include "services/daily_rewards_interface.h"

namespace runner {
namespace {

// The words start with a space because they are joined straight onto the number, as in "day 3
// claimed".
const char* event_word(services::DailyRewards::day_event e) {
    switch (e) {
    case services::DailyRewards::day_event::shown:
        return " shown";
    case services::DailyRewards::day_event::claimed:
        return " claimed";
    case services::DailyRewards::day_event::refused:
        return " refused";
    }
    return "";
}

} // namespace

reward_watch::~reward_watch() {
    // A calendar may outlive this watch, so its callback is taken off; one already destroyed gives
    // null and is passed over.
    for (const calendar& c : calendars_)
        if (services::DailyRewards* r = c.rewards.get()) r->on_day_event.remove(c.token);
}

void reward_watch::gather(const engine::world& w, const content::scene_entry* /*scene*/) {
    std::erase_if(calendars_, [](const calendar& c) { return c.rewards.empty(); });
    for (services::DailyRewards* r : w.find_objects_of_type<services::DailyRewards>(true)) {
        if (r->object().is_template()) continue;
        // Gatherings repeat; a second subscription to the same calendar would write each of its
        // events twice.
        if (std::ranges::any_of(calendars_, [&](const calendar& c) { return c.rewards == r; })) continue;
        // The callback captures a copy of the writer, not this watch.
        const line_writer out = lines_;
        const auto token = r->on_day_event.add(
            [out](services::DailyRewards::day_event e, int day) { out("day " + std::to_string(day) + event_word(e)); });
        calendars_.push_back({engine::handle<services::DailyRewards>(r), token});
        // A display already showing it drew before the gathering: its day is reported now.
        const services::DailyRewardsInterface* display = services::DailyRewardsInterface::Daily_Reward_Instance.get();
        if (display != nullptr && display->Game_Daily_Rewards == r && display->object().active_in_hierarchy())
            out("day " + std::to_string(r->next_day()) + event_word(services::DailyRewards::day_event::shown));
    }
}

} // namespace runner
