#pragma once
// The vehicle package's car controller: a simple drive model for the active player vehicle.
//
// On each physics step, while the component is switched on, its car is the scene manager's active player vehicle
// and can_control is set, it reads the on-screen controls: axis "Vertical" is the throttle (-1 reverse .. 1),
// axis "Horizontal" the steering (-1 left .. 1 right), button "Handbrake" brakes hard. Otherwise every input
// reads 0 and the car rolls to a stop.
// Speed runs along the car's forward direction: towards throttle x max speed (max reverse speed backwards) at
// `acceleration`, at `braking` when the throttle opposes the motion, at `rolling_drag` with no throttle and at
// `handbrake_braking` with the handbrake. Steering turns the body about the world's up axis by
// steer_degrees_per_metre for every metre travelled at full lock (so a standing car does not turn; reversing
// turns the other way). Motion follows the heading on the ground (forward without its vertical part).
// A car with a switched-on rigid body drives through the body: its speed starts each step from the body's velocity
// along the heading (so a collision that stopped it counts), the vertical part of the velocity is left to gravity,
// sideways sliding is taken out (the tyres grip) and a kinematic body stands still. Without one the car moves its
// transform.
#include "engine/core/component.h"

namespace services {

class car_controller : public engine::component_of<car_controller> {
public:
    static constexpr const char* throttle_axis = "Vertical";
    static constexpr const char* steering_axis = "Horizontal";
    static constexpr const char* handbrake_button = "Handbrake";
    static constexpr float kmh_per_metre_per_second = 3.6f;

    // Tuning, scene data.
    float max_speed_kmh = 120;
    float max_reverse_speed_kmh = 30;
    float acceleration = 6;       // m/s^2
    float braking = 12;           // m/s^2
    float rolling_drag = 2;       // m/s^2
    float handbrake_braking = 20; // m/s^2
    float steer_degrees_per_metre = 3;

    bool can_control() const { return can_control_; }
    void set_can_control(bool on) { can_control_ = on; }

    // Signed speed along the car's forward direction, km/h (negative in reverse).
    float speed_kmh() const { return speed_ * kmh_per_metre_per_second; }
    // True while the scene manager names this car.
    bool is_player_vehicle() const;
    // Stands the car still at once (the package's reset).
    void stop_at_once();

    void on_physics_step() override;

private:
    float next_speed(float current, float throttle, bool handbrake, float dt) const;

    bool can_control_ = false;
    float speed_ = 0; // m/s, run-time state
};

} // namespace services
