#pragma once
// The hit counter of a parking vehicle, shared by the car's Fail and the motorbike's FailBikeParking (each adds
// its own instance, marker, body and fail entry). A touch is a collision with an object tagged "Hurdles" or the
// entry into a trigger tagged "barrier". Each touch plays the vehicle's hit sound, vibrates, shows the hit effect
// for 1.5 s, makes the obstacle blink between its own materials and the warning set (every 0.5 s of game time),
// pauses a touched barrier's animator for 3 s and hides one more of the three stars. The fourth touch freezes the
// vehicle, shows the fail effect and calls the mode's fail entry 3 s later.
//
// Each obstacle keeps its own materials: they are saved only while it is not showing the warning set, so a touch
// in mid-blink never loses them. Each obstacle runs one blink chain (the delayed calls carry the obstacle), and each
// paused barrier resumes on its own. The fail entry is called once per level; later touches only repeat the freeze.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class material;
class renderer;
} // namespace engine

class obstacle_failure : public engine::component {
public:
    using material_list = std::vector<std::shared_ptr<engine::material>>;

    static constexpr const char* hurdles_tag = "Hurdles";
    static constexpr const char* barrier_tag = "barrier";
    static constexpr int free_touches = 3;      // the fourth touch fails
    static constexpr float fail_delay = 3;      // seconds of game time from the fourth touch to the fail entry
    static constexpr float barrier_pause = 3;   // seconds a touched barrier's animator stays off
    static constexpr float blink_period = 0.5f; // seconds per material swap
    static constexpr float hit_effect_time = 1.5f;

    material_list override_material;                               // the warning set
    std::vector<engine::handle<engine::scene_object>> image_stars; // the three score stars, hidden one by one
    int starscount = 0;                                            // touches so far
    engine::handle<engine::scene_object> barrier;                  // the last touched barrier with an animator
    engine::handle<engine::scene_object> hurdles;                  // the last touched obstacle
    material_list orignal_material;                                // the last touched obstacle's own materials
    engine::handle<engine::scene_object> hit_effects;
    engine::handle<engine::scene_object> fail_effects;

    void on_collision_enter(const engine::collision& contact) override;
    void on_trigger_enter(engine::collider& other) override;

    // Hides stars 0 to i, both ends included (indices outside the list are skipped).
    void stars(int i);
    // Resumes the barrier's animator (the one touched 3 s before; the last touched barrier when none is given).
    void wait(engine::handle<engine::scene_object> which);
    void failure();
    void hiteffectsfalse();
    // The blink chain of one obstacle (the last touched one when none is given): its own materials, then 0.5 s
    // later the warning set, and so on. The chain ends when the obstacle is gone or has no mesh renderer.
    void swap_material(engine::handle<engine::scene_object> which);
    void swap_material2(engine::handle<engine::scene_object> which);

    const engine::call_table* calls() const override;

protected:
    // The mode's part of the fourth touch: the vehicle's marker child off and its rigid body kinematic.
    virtual void freeze_vehicle() = 0;
    // The mode's fail entry.
    virtual void fail_level() = 0;

private:
    struct obstacle_record {
        engine::handle<engine::scene_object> obstacle;
        material_list own; // its materials as designed
        bool blinking = false;
    };

    void touch(engine::scene_object& obstacle, bool is_barrier);
    obstacle_record& record_of(engine::scene_object& obstacle);
    obstacle_record* find_record(const engine::handle<engine::scene_object>& obstacle);
    bool showing_warning(const engine::renderer& r) const;
    void blink_step(engine::handle<engine::scene_object> which, bool own_materials);

    std::vector<obstacle_record> records_;
    bool failure_scheduled_ = false;
};
