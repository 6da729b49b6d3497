#pragma once
// A capsule moved by its owner's code rather than by the simulation. The capsule stands along the object's y axis:
// centre (local), radius and height (end to end, metres) scale like a capsule collider's. To everyone else it is a
// collider: queries hit it, triggers see it as a mover (like a kinematic body), rigid bodies bounce off it as off
// static ground. It pushes nothing itself: its hit step is where the owner's code pushes.
//
// move(motion), metres in world axes:
// 1. up: the upward part of the motion, then (when it moves sideways at all) a lift of step_offset;
// 2. sideways: the horizontal part, sliding along what it meets: walls (and steep ground) hold it horizontally;
//    walkable ground no higher than the step offset above its feet is climbed along;
// 3. down: the downward part of the motion and the lift taken back. Walkable ground (facing up within slope_limit
//    degrees) stops it there; steeper ground makes it slide down along it. A lift that ends on steep ground is
//    undone: the move is made again without it, so steps higher than step_offset and steep slopes are not climbed.
// Every sweep stops skin_width short of what it meets, and ground within skin_width below counts as touched, so a
// resting controller hovers one skin width above the ground. The capsule is first pushed out of what it already
// overlaps when a move begins (along the deepest contact), since casts never report what they start in; a push
// that would take it down through walkable ground only slides along that ground (none of it when it points
// straight down, as under a roof it stood up into), and the next deepest contact is tried when nothing of it is
// left; an obstacle that reaches past the capsule's axis (a roof grown into beyond its middle) is not pushed out of
// through itself, and the overlap then stays. Triggers are not met; layers follow the layer collision matrix.
//
// The flags of the move (collision_flags.h) are returned; is_grounded() is whether the last move touched ground
// below; velocity() is the last move's displacement over that frame's scaled time (zero in a frame of no time, and
// while the controller is switched off). on_controller_hit reaches every component of the controller's object
// (switched on or not) once per touch, in the order touched, inside move() after the capsule has moved; while those
// calls run, collision_flags(), is_grounded() and velocity() still answer for the previous move. A switched-off
// controller (or one on an inactive object) does not move and answers none.
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision_flags.h"
#include "engine/physics/controller_hit.h"
#include "engine/physics/ray_hit.h"

namespace engine {

class physics_world;

class character_controller : public component_of<character_controller, collider> {
public:
    character_controller() = default;
    character_controller(const character_controller& other);

    float height() const { return height_; }
    void set_height(float metres);
    vec3 centre() const { return centre_; }
    void set_centre(vec3 local);
    float radius() const { return radius_; }
    void set_radius(float metres);
    float skin_width() const { return skin_width_; }
    void set_skin_width(float metres);
    float step_offset() const { return step_offset_; }
    void set_step_offset(float metres);
    float slope_limit() const { return slope_limit_; } // degrees, 0..180
    void set_slope_limit(float degrees);

    collision_flags move(vec3 motion);
    collision_flags last_flags() const { return flags_; }
    bool is_grounded() const { return grounded_; }
    vec3 velocity() const;

    shape_kind kind() const override { return shape_kind::capsule; }
    world_shape shape_at(const pose& p) const override;
    bool moves_itself() const override { return true; }

private:
    struct sweep_state;
    bool sweep(sweep_state& s, vec3 direction, float distance, ray_hit& hit) const;
    // Ground it may stand on: a walkable face, under the capsule, no higher than a step above its feet.
    bool ground(const sweep_state& s, const ray_hit& hit, vec3 face) const;
    void touch(sweep_state& s, const ray_hit& hit, bool on_ground, vec3 face, collision_flags& flags);
    collision_flags attempt(sweep_state& s, vec3 motion, bool use_step, bool& landed_steep);
    static bool set_checked(float& field, float value, float lowest, const char* what);
    bool walkable(vec3 normal) const;
    void deliver_hits();
    // Out of what the capsule already overlaps (something moved into it, or it was placed there), along the
    // deepest contact, before the move: the sweeps would pass through it otherwise.
    void depenetrate(sweep_state& s);

    vec3 centre_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float skin_width_ = 0.08f;
    float step_offset_ = 0.3f;
    float slope_limit_ = 45.0f;

    collision_flags flags_ = collision_flags::none;
    bool grounded_ = false;
    vec3 velocity_;
    std::vector<controller_hit> hits_;   // of the move under way; storage reused
    std::vector<collider*> overlapping_; // scratch of depenetrate
    bool delivering_ = false;            // hit steps running: a move made from one reports no touches
};

} // namespace engine
