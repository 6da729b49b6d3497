#pragma once
// The game's process-wide statics that a new run must find as a fresh app start leaves them: the vehicle package's
// shared settings, the audio listener's settings, the sky, the parked-vehicle count, the splash's first-start
// count and the random sequence. Registered with the run context once; every run context then resets them at its
// start and its end. (The framework's statics register their own reset; the game's static instance handles are weak
// and read empty once their objects are gone.)
namespace content {

void register_game_statics();

} // namespace content
