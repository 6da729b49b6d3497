/*
 * Turns a stored day number and claim time into a cycle over the reward rows. Questions about the
 * next claim go through load(), which reads the store once and leaves the answers to cached
 * members. claim() changes those members and the store together, then raises its events.
 */
#include "services/daily_rewards.h"

#include <string>

#include "engine/app/log.h"
#include "engine/math/scalar.h"
#include "engine/store/active_store.h"

namespace services {
namespace {
engine::handle<DailyRewards> shared;
} // namespace

DailyRewards* DailyRewards::instance() { return shared.get(); }

void DailyRewards::on_create() {
    shared = *this;
    Time_To_Debug = engine::settings().get_int(debug_time_key, Time_To_Debug);
}

void DailyRewards::load() const {
    if (loaded_) return;
    // Set before the rest because calendar_time() below calls load() again; set later, the two
    // would recurse without end.
    loaded_ = true;
    engine::key_value_store& store = engine::settings();
    last_day_ = store.get_int(last_reward_key, 0);
    if (last_day_ < 0 || last_day_ > rows()) {
        engine::log::warning("[DailyRewards] stored day " + std::to_string(last_day_) + " is outside the " +
                             std::to_string(rows()) + " rows; held to them");
        last_day_ = last_day_ < 0 ? 0 : rows();
    }
    claimed_once_ = false;
    const std::string text = store.get_text(last_reward_time_key, "");
    if (const auto when = engine::date_time::parse(text)) {
        claimed_once_ = true;
        last_date_ = when->day_number();
    } else if (last_day_ > 0 || !text.empty()) {
        engine::log::warning("[DailyRewards] claim time '" + text + "' cannot be read; taken as a claim made now");
        const engine::date_time now = calendar_time();
        claimed_once_ = true;
        last_date_ = now.day_number();
        // Stored at once, so the next run reads this date instead of taking its own start as the
        // claim.
        store.set_text(last_reward_time_key, now.round_trip_text());
    }
}

const Reward* DailyRewards::Get_Current_Reward_Day(int day) const {
    if (day < 1 || day > rows()) return nullptr;
    return &All_Daily_rewards[static_cast<std::size_t>(day - 1)];
}

engine::date_time DailyRewards::calendar_time() const {
    load();
    return engine::date_time::from_seconds(engine::device_clock::now() + Time_To_Debug * 3600.0);
}

int DailyRewards::next_day() const {
    load();
    if (rows() == 0) return 0;
    return last_day_ >= rows() ? 1 : last_day_ + 1;
}

bool DailyRewards::can_claim() const {
    load();
    if (rows() == 0) return false;
    // Whole day numbers are compared: after a claim on day 100 at 23:00, day 101 opens at
    // midnight, one hour later.
    return !claimed_once_ || calendar_time().day_number() > last_date_;
}

int DailyRewards::claim() {
    const int day = next_day();
    if (!can_claim()) {
        on_day_event.raise(day_event::refused, day);
        return 0;
    }
    engine::key_value_store& store = engine::settings();
    // Must run before last_day_ is overwritten. A first claim has last_day_ 0, so it does not
    // count as a restart.
    if (day == 1 && last_day_ == rows()) store.set_int(claimed_day_key, 0); // the calendar starts again
    const engine::date_time now = calendar_time();
    last_day_ = day;
    claimed_once_ = true;
    last_date_ = now.day_number();
    store.set_int(last_reward_key, day);
    store.set_text(last_reward_time_key, now.round_trip_text());
    // Raised after the state is stored, so a listener that calls claim() again is refused.
    on_day_event.raise(day_event::claimed, day);
    on_claim.invoke(day);
    return day;
}

void DailyRewards::add_debug_hours(int hours) {
    Time_To_Debug = engine::mathf::saturating_add(Time_To_Debug, hours);
    engine::settings().set_int(debug_time_key, Time_To_Debug);
}

} // namespace services
