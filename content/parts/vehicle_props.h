#pragma once
// The props of the vehicle scenes, placed where no mission route runs:
//   - every city: the harbour north of the city with a patrol boat on its loop (rammed by a vehicle it darkens,
//     explodes and sinks), the sightseeing bus that tours the ring road south of the city once, its wheels turning
//     until it stops, a helicopter idling on the tallest roof, the square's direction arrow pointing at the
//     harbour, and pick-up rings along the western ring road;
//   - the vehicle modes' own scenes: the sky by the stored environment (the play scene's jeep city has its own);
//   - the monster-truck city: a truck with a loading ramp east of the city;
//   - the motorbike city: a jump ramp west of the city that shows a picture at the jump;
//   - the car-parking ground: the car's colour by level, and a garage with its door and sliding doors.
namespace engine {
class scene_object;
class world;
} // namespace engine

namespace content {

void add_city_props(engine::world& w);
void add_city_sky(engine::world& w);
void add_truck_ramp(engine::world& w, engine::scene_object& player_vehicle);
void add_jump_ramp(engine::world& w);
void add_parking_props(engine::world& w, engine::scene_object& car);

} // namespace content
