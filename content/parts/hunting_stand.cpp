#include "content/parts/hunting_stand.h"

#include "content/parts/hunting_terrain.h"
#include "content/parts/scene_objects.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_world.h"
#include "framework/characters/ladder/InteractiveLadder.h"
#include "framework/core/values/layer_names.h"

namespace content {
namespace {

// The ladder's foot, west of the camp's south side (within the camp's level ground, clear of the ways out).
constexpr engine::vec3 ladder_foot{-18, 0, -10};
constexpr float floor_height = 3;    // metres
constexpr float rails_above = 0.6f;  // metres of ladder above the floor
constexpr float platform_gap = 0.1f; // metres from the rungs to the platform's front boards
constexpr float platform_side = 3;
constexpr float floor_thickness = 0.3f;
constexpr float post_side = 0.2f;
// The walking climb steers toward the world's -z of the ladder's top (0.25 m, plus the ladder's offset): held just
// clear of the front boards, so the hunter rises along them and the climb ends with his feet above the floor,
// within reach of the top point (0.25 m back along the ladder's forward, north).
constexpr float steer_clear_of_boards = -0.17f;
// The rigid-body climb draws the body half a metre along the world's +z of the ladder object's position: the
// object's origin stands this far south of the rungs, so the body climbs just clear of the boards too.
constexpr float origin_before_rungs = 0.8f;

engine::scene_object& box(engine::world& w, engine::scene_object& parent, std::string name, engine::vec3 centre,
                          engine::vec3 size) {
    engine::scene_object& o = make_object(w, &parent, std::move(name));
    o.transform().set_position(centre);
    o.add_component<engine::box_collider>(size);
    return o;
}

} // namespace

void add_hunting_stand(engine::world& w, engine::scene_object& camp) {
    const engine::vec3 foot = on_hunting_ground(ladder_foot);
    engine::scene_object& stand = make_object(w, &camp, "HuntingStand");
    const float front = foot.z + platform_gap;
    const engine::vec3 middle{foot.x, foot.y, front + platform_side / 2};
    box(w, stand, "StandPlatform", middle + engine::vec3{0, floor_height - floor_thickness / 2, 0},
        {platform_side, floor_thickness, platform_side})
        .get_component<engine::box_collider>()
        ->set_material(engine::physic_material::make("Planks")); // boards: the boots sound them
    const float post_height = floor_height - floor_thickness;
    // Boards close the stand's front under the floor: the climber rises against them, not under the platform.
    box(w, stand, "StandFront", {middle.x, foot.y + post_height / 2, front + post_side / 2},
        {platform_side, post_height, post_side});
    for (int i = 0; i < 4; ++i) {
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (platform_side - post_side) / 2;
        const float z = (i < 2 ? -1.0f : 1.0f) * (platform_side - post_side) / 2;
        box(w, stand, numbered("StandPost", i), middle + engine::vec3{x, post_height / 2, z},
            {post_side, post_height, post_side});
    }
    const float height = floor_height + rails_above;
    engine::scene_object& ladder = make_object(w, &stand, "StandLadder");
    ladder.set_layer(ladder_layer);
    ladder.transform().set_position(foot - engine::vec3{0, 0, origin_before_rungs});
    ladder.add_component<engine::box_collider>(engine::vec3{0.8f, height, 0.1f},
                                               engine::vec3{0, height / 2, origin_before_rungs});
    auto& marked = ladder.add_component<InteractiveLadder>();
    marked.centerOffset = {0, 0, steer_clear_of_boards};
    marked.rotationOffset = {0, 180, 0}; // the climber faces the ladder, north: its forward

    engine::physics_world::ensure().set_layers_collide(ladder_layer,
                                                       TarvikFPSRuntime::LayerNames::NameToLayer("Player"), false);
}

} // namespace content
