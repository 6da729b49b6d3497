#pragma once
// The sound player's clips: every music and effect the game plays by name, with its length in seconds.
namespace services {
class sound_library;
}

namespace content {
void add_game_clips(services::sound_library& clips);
}
