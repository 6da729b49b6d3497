#pragma once
// The motorbike rider's animation: it reports the rider's fall to on_fall, once per fall. The rider is down from
// the report until get_up() (or until the bike is switched on again); a fall reported while down is the same fall
// and reports nothing. The report goes out in the call that detects the fall, on the main thread.
//
// The fall comes from the riding itself, as the package detects it: the bike (this object) leans more than
// fall_angle from upright (tested every physics step), or it runs into a solid collider at fall_speed or more (the
// contact's relative speed, at the first touch). Triggers are not obstacles. report_fall serves a scripted fall.
#include "engine/core/callback_list.h"
#include "engine/core/component.h"

namespace services {

class rider_animation : public engine::component_of<rider_animation> {
public:
    // Tuning, scene data.
    float fall_angle = 60; // degrees from upright
    float fall_speed = 5;  // m/s: a crash at this speed or more throws the rider off (18 km/h)

    // The rider falls. Ignored, with a log line, while the bike is switched off.
    void report_fall();
    void get_up() { down_ = false; }
    bool rider_down() const { return down_; }

    void on_activate() override { down_ = false; }
    void on_physics_step() override;
    void on_collision_enter(const engine::collision& contact) override;

    engine::callback_list<> on_fall;

private:
    bool down_ = false;
};

} // namespace services
