#pragma once
// The patrolling ship: it follows its route in a loop until the player (tagged "Player", or a vehicle of the
// vehicle package) rams it, then darkens, shows its explosion, stops the sound player's effects, plays
// "Ship_Explosion" and sinks at DownSpeed until it is DownHeight below where it was rammed. A second ram does
// nothing. DebugDestruction (an editor switch, read every frame) starts the same sinking without the sounds.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/math/vec3.h"

namespace engine {
class mesh_renderer;
}

class ObjectWaypointScript : public engine::component_of<ObjectWaypointScript> {
public:
    static constexpr const char* explosion_sound = "Ship_Explosion";
    static constexpr const char* emission_keyword = "_EMISSION";

    std::vector<engine::handle<engine::transform>> path;
    float movementSpeed = 1; // metres per second
    float rotationSpeed = 1; // degrees per second
    float DownSpeed = 3;     // metres per second of sinking
    float DownHeight = 10;   // metres it sinks
    engine::vec3 SinkEulerAngles; // read by no operation
    std::vector<engine::handle<engine::mesh_renderer>> AllMeshes;
    engine::handle<engine::scene_object> particle; // may be empty
    bool DebugDestruction = false;
    int currentPathIndex = 0;
    engine::vec3 previousPosition;
    bool Once = true; // patrolling and intact
    engine::vec3 CurrentPosition;
    float Currenty = 0;

    void on_activate() override;
    void on_frame() override;
    void on_trigger_enter(engine::collider& other) override;

    engine::routine SinkShip();
    void Destruction();

private:
    void start_sinking();
};
