#pragma once
// The game's own process-wide statics, reset with every layer's (engine/app/statics.h): the count of vehicles
// parked and the splash's first-start count. The host registers them once as it starts. (The game's static
// instance handles are weak and read empty once their objects are gone.)
namespace game_statics {

void register_resets();

} // namespace game_statics
