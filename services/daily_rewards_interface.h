#pragma once
// Stand-in for the calendar base's display: it shows the calendar's next day ("Day N", with " ready" when it
// can be claimed now, else " tomorrow"), claims it from its claim button (the claimed-reward panel then shows,
// with the text the game writes into `Rewarded_Panel_Text_Reward`), and advances the calendar by one day per
// watch-video press. It redraws when it is switched on and after each press; every redraw reports the day shown.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/daily_rewards.h"

namespace engine {
class ui_text;
}

namespace services {

class DailyRewardsInterface : public engine::component_of<DailyRewardsInterface> {
public:
    static constexpr const char* ready_suffix = " ready";
    static constexpr const char* later_suffix = " tomorrow";

    static engine::handle<DailyRewardsInterface> Daily_Reward_Instance;

    engine::handle<engine::ui_text> Rewarded_Panel_Text_Reward; // text of the claimed-reward panel
    engine::handle<DailyRewards> Game_Daily_Rewards;            // the calendar shown
    engine::handle<engine::ui_text> day_text;                   // "Day N ready" / "Day N tomorrow"
    engine::handle<engine::scene_object> rewarded_panel;        // shown after a claim

    void on_create() override { Daily_Reward_Instance = *this; }
    void on_activate() override { redraw(); }

    // One day more on the calendar's clock, then a redraw: the next day opens at once.
    void Daily_Reward_Watch_Video();
    // The claim button: the open day is claimed and the claimed-reward panel shows; a refusal changes nothing.
    void claim_pressed();
    void close_reward_panel();
    void redraw();

    // The text shown for a day.
    static std::string day_label(int day, bool ready);

    const engine::call_table* calls() const override;
};

} // namespace services
