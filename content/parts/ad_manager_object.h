#pragma once
// The app's ad manager as the start-up scene carries it: three rewarded units in waterfall order (high, middle,
// low tier), its loading animation and its no-internet and no-video panels on a canvas of its own, all kept
// across scene loads with it.
#include <array>
#include <string_view>

namespace engine {
class world;
}

namespace content {

inline constexpr std::array<std::string_view, 3> rewarded_units{"rewarded-high", "rewarded-middle", "rewarded-low"};

void add_ad_manager(engine::world& w);

} // namespace content
