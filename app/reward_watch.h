#pragma once
// Watches the daily-reward calendars: "reward day N shown" as the calendar's display shows its next day, "reward
// day N claimed" for a paid claim, "reward day N refused" for a claim the calendar turned down (the day is the one
// it offers). It listens to each calendar from the gathering on.
#include <cstddef>
#include <vector>

#include "app/trace.h"
#include "app/watch.h"
#include "engine/core/callback_list.h"
#include "engine/core/handle.h"

namespace services {
class DailyRewards;
}

namespace runner {

class reward_watch final : public watch {
public:
    explicit reward_watch(line_writer lines) : lines_(lines) {}
    ~reward_watch() override;
    void gather(const engine::world& w, const content::scene_entry* scene) override;
    void check() override {}
    std::size_t watched() const override { return calendars_.size(); }

private:
    struct calendar {
        engine::handle<services::DailyRewards> rewards;
        engine::callback_list<>::token token;
    };
    line_writer lines_;
    std::vector<calendar> calendars_;
};

} // namespace runner
