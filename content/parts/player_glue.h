#pragma once
// The hunting game's glue on the play scene's player templates and HUD: the player glue on every template (its
// camera is the template's "CameraPivot/PlayerCamera"; the template is tagged "Player", as strikes look for it), the
// HUD navigation system on the HUD's "HudNav" object, and the hit flash on its "PlayerhitEffect" image (shown, at alpha
// 0, so that it can flash). Animals and the player do not collide with each other.
class GameController;
class UiManager;

namespace content {

void add_player_glue(GameController& game, UiManager& ui);

} // namespace content
