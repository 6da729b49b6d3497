#pragma once
// The menus' decorations: on the vehicle menu the drifting clouds, the turning show car with its wheels, the
// music component, the intro animation's helpers and the paint picker (shown on request); on the first-person
// menu the flowing river and its own rate-us and more-games buttons ("FPRateUsButton", "FPMoreGamesButton").
namespace engine {
class scene_object;
class world;
} // namespace engine

namespace content {

inline constexpr const char* more_games_link = "https://play.google.com/store/apps/developer?id=Dunmoor+Games";

void add_vehicle_menu_decorations(engine::world& w, engine::scene_object& canvas, engine::scene_object& manager);
void add_first_person_menu_decorations(engine::world& w, engine::scene_object& canvas);

} // namespace content
