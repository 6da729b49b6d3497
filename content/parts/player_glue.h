#pragma once
// The hunting game's glue on the play scene's player templates: the player glue on every template (its camera is
// the template's "CameraPivot/PlayerCamera"; the template is tagged "Player", as strikes look for it). Animals, and
// the guns with their spent shells (the "Weapon" layer), do not collide with the player.
class GameController;

namespace content {

void add_player_glue(GameController& game);

} // namespace content
