#pragma once
// The camp's rides, where the hunter hands the controls to something else: a helicopter called by walking onto
// the helipad ("HelipadTrigger") or by the HUD's radio ("CallHelicopterButton"), which flies a round over the camp with the helicopter camera following, and a
// horse saddled by the hunting HUD's "RideHorseButton", which trots a loop round the camp. While each is out its
// control set ("Helicopter", "Animal") is the one shown; at the end of the ride it goes back to its stand and every
// control set goes off. Flying and riding are the outside packages' work: here they follow their routes.
namespace engine {
class scene_object;
class world;
} // namespace engine
class UiManager;

namespace content {

void add_camp_rides(engine::world& w, engine::scene_object& camp, engine::scene_object& hud, UiManager& ui);

} // namespace content
