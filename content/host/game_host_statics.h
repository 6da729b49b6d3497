#pragma once
// The game's process-wide statics that a new run must find as a fresh app start leaves them, registered with the
// one statics registry (engine/app/statics.h) before the host's run context starts. Each layer registers its own:
// the engine's are built in, the services' and the framework's register on first use, the game's here.
namespace content {

void register_game_statics();

} // namespace content
