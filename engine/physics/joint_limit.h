#pragma once
// One limit of a joint: the angle (degrees) and two values recorded for designers (bounciness 0..1 and the contact
// distance in degrees at which the limit starts to act); the solver holds the angle and ignores the other two.
namespace engine {

struct joint_limit {
    float limit = 0;
    float bounciness = 0;
    float contact_distance = 0;
};

} // namespace engine
