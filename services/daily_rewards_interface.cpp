/*
 * Connects the calendar to its buttons and text. Each press acts on the calendar first and then
 * calls redraw(), which asks the calendar again, so the label shows the state after the press.
 * Handles are checked at each use, so a missing text or panel skips only its own step.
 */
#include "services/daily_rewards_interface.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_text.h"

namespace services {

engine::handle<DailyRewardsInterface> DailyRewardsInterface::Daily_Reward_Instance;

std::string DailyRewardsInterface::day_label(int day, bool ready) {
    return "Day " + std::to_string(day) + (ready ? ready_suffix : later_suffix);
}

void DailyRewardsInterface::Daily_Reward_Watch_Video() {
    if (DailyRewards* calendar = Game_Daily_Rewards.get()) calendar->add_debug_hours(DailyRewards::hours_per_day);
    redraw();
}

void DailyRewardsInterface::claim_pressed() {
    DailyRewards* calendar = Game_Daily_Rewards.get();
    if (calendar == nullptr) return;
    // Claimed days start at 1, so 0 can only mean a refusal, and the panel is then left as it was.
    if (calendar->claim() > 0) {
        if (engine::scene_object* panel = rewarded_panel.get()) panel->set_active(true);
    }
    redraw();
}

void DailyRewardsInterface::close_reward_panel() {
    if (engine::scene_object* panel = rewarded_panel.get()) panel->set_active(false);
}

void DailyRewardsInterface::redraw() {
    DailyRewards* calendar = Game_Daily_Rewards.get();
    if (calendar == nullptr) return;
    if (engine::ui_text* text = day_text.get()) text->set_text(day_label(calendar->next_day(), calendar->can_claim()));
    calendar->report_shown();
}

const engine::call_table* DailyRewardsInterface::calls() const {
    using D = DailyRewardsInterface;
    // Built on the first call and shared by all instances; the base component's calls come first.
    static const engine::call_table table{
        component::calls(),
        {engine::bind_call("Daily_Reward_Watch_Video", &D::Daily_Reward_Watch_Video),
         engine::bind_call("claim_pressed", &D::claim_pressed),
         engine::bind_call("close_reward_panel", &D::close_reward_panel)}};
    return &table;
}

} // namespace services
