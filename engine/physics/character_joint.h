#pragma once
// A joint for ragdolls between the rigid body on its own object and a connected body (none: a fixed point in the
// world). The anchor is a point in the own object's local space; the connected anchor one in the connected body's
// (in world space without one). With auto_configure_connected_anchor (the default) the connected anchor is taken,
// when the joint first acts, as the point that lies on the anchor then. The solver holds the two anchors together
// (a ball and socket) and keeps the turn of the own body relative to the connected one, measured from the pose at
// that first moment, within the limits: twist about `axis` between low_twist and high_twist, swing about
// `swing_axis` up to swing1 and about the third axis up to swing2 (both ways; degrees, a limit of 0 locks it).
// Bodies joined this way do not collide with each other. Limits are clamped to -180..180.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "engine/physics/joint_limit.h"

namespace engine {

class rigid_body;

class character_joint : public component_of<character_joint> {
public:
    character_joint() = default;
    character_joint(const character_joint& other);

    rigid_body* connected_body() const { return connected_.get(); }
    void set_connected_body(rigid_body* body);
    vec3 anchor() const { return anchor_; }
    void set_anchor(vec3 local) { anchor_ = local; }
    vec3 connected_anchor() const { return connected_anchor_; }
    void set_connected_anchor(vec3 local);
    bool auto_configure_connected_anchor() const { return auto_configure_; }
    void set_auto_configure_connected_anchor(bool on);
    vec3 axis() const { return axis_; }
    void set_axis(vec3 local);
    vec3 swing_axis() const { return swing_axis_; }
    void set_swing_axis(vec3 local);

    const joint_limit& low_twist_limit() const { return low_twist_; }
    void set_low_twist_limit(joint_limit l) { low_twist_ = l; }
    const joint_limit& high_twist_limit() const { return high_twist_; }
    void set_high_twist_limit(joint_limit l) { high_twist_ = l; }
    const joint_limit& swing1_limit() const { return swing1_; }
    void set_swing1_limit(joint_limit l) { swing1_ = l; }
    const joint_limit& swing2_limit() const { return swing2_; }
    void set_swing2_limit(joint_limit l) { swing2_ = l; }

    // The anchor and the connected anchor in world space now.
    vec3 world_anchor() const;
    vec3 world_connected_anchor() const;

    void on_activate() override;
    void on_deactivate() override;

private:
    friend class joint_solver;
    // The pose the limits are measured from, and the connected anchor when it configures itself: taken once.
    void settle();
    void wake_bodies() const;
    void take_axis(vec3 local, vec3& field, const char* what);
    // A log line, once per joint, for a joint that cannot act.
    void complain(const char* why);

    handle<rigid_body> connected_;
    vec3 anchor_;
    vec3 connected_anchor_;
    bool auto_configure_ = true;
    vec3 axis_{1, 0, 0};
    vec3 swing_axis_{0, 1, 0};
    joint_limit low_twist_{-20, 0, 0};
    joint_limit high_twist_{70, 0, 0};
    joint_limit swing1_{40, 0, 0};
    joint_limit swing2_{40, 0, 0};

    bool settled_ = false;
    bool complained_ = false;
    quat rest_; // connected body's rotation inverse times the own body's, when settled
    vec3 warm_; // N s the anchors took in the last step: the next starts from it
};

} // namespace engine
