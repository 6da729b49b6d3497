/*
 * Forwards the host's registration call to the game_statics namespace.
 */
#include "content/host/game_host_statics.h"

#include "missions/game_statics.h"

namespace content {

void register_game_statics() { game_statics::register_resets(); }

} // namespace content
