#pragma once
// The animator. Without a controller it is a recording stand-in for an animation state machine: it holds
// parameters (bool, int, float, trigger) and a current state per layer, and records every parameter write and
// every play and cross-fade asked of it; nothing runs, so a state changes only when code asks for one (or a test
// sets it). With a controller (set_controller, see animator_controller.h) the same calls are still recorded, and
// the state machine runs: each layer plays its states over time, takes transitions, cross-fades, fires clip
// events and gives the clips' root motion (see layer_player.h). States and parameters are addressed by name or by
// name hash (string_to_hash).
//
// Layers: scene data sets how many there are (set_layer_count, default 1; a controller sets its own). Layer -1
// means the default layer, 0. Layer 0 weighs 1 and new layers 0; only layer 0 has the IK pass switched on unless
// scene data says otherwise. Asking for a layer that does not exist logs a warning and changes nothing (a play or
// cross-fade is still recorded). With a controller, a state its layer does not have is refused the same way.
//
// Each frame, in the animate phase (after routines, before the after-frame step, see world.h), the animation
// system visits every animator that is enabled on an active object, in the order of their creation steps:
//   1. with a controller: the state machine advances by the frame's delta (scaled, or real time in the
//      unscaled update mode) times speed(), firing clip events; the humanoid bones are posed (their local pose
//      as mapped, which clips do not change headless) and the frame's root motion is taken from the clips;
//   2. on_root_motion() of every component of the animator's object, in add order (also switched-off ones);
//   3. when apply_root_motion is on and the motion was not applied yet this frame, the animator applies it;
//   4. for each layer with the IK pass on, in layer order, on_ik(layer) of every component of the object;
//   5. the IK goals and look-at are applied to the humanoid bones (ik_pose.h; undone at the next frame's start).
// Without a controller the root-motion delta is set by tests (set_root_motion); it stays until changed and is
// the motion of one frame. apply_builtin_root_motion() moves the object's transform by it, at most once per
// frame.
//
// The current state of a layer is the one playing; during a cross-fade the target is the next state, and
// becomes current when the fade ends. Without a controller a play or cross-fade makes the state current at once.
//
// Animation events: fire_event calls the named method on every component of the animator's object that has it,
// in add order, also on switched-off components; the animator itself must be enabled on an active object.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_graph.h"
#include "engine/anim/animator_records.h"
#include "engine/anim/humanoid.h"
#include "engine/anim/ik_pose.h"
#include "engine/anim/layer_player.h"
#include "engine/anim/recent_log.h"
#include "engine/core/call_arg.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"

namespace engine {

enum class animator_update_mode : std::uint8_t { normal, unscaled_time };

class animator : public component_of<animator> {
public:
    static constexpr int max_layers = 16;
    // Start time that keeps the current time when the state is already playing, else starts from 0.
    static constexpr float keep_time = -std::numeric_limits<float>::infinity();

    struct layer_state {
        std::int32_t state = 0;    // name hash
        std::string name;          // empty when the state was asked for by hash only
        float normalized_time = 0; // as set, or as the controller plays it
        float start_offset = 0;    // seconds, for fixed-time plays and cross-fades
        float weight = 0;
        bool ik_pass = false;
    };
    struct look_at_weights {
        float weight = 0;
        float body = 0;
        float head = 1;
        float eyes = 0;
        float clamp = 0.5f;
    };

    // What a layer plays: the state's name hash (0 when there is none), name, normalised time and clip.
    struct state_info {
        std::int32_t hash = 0;
        std::string_view name;
        float normalized_time = 0;
        float length = 0; // clip seconds
        float speed = 1;
        bool loop = false;
    };

    animator();

    // The controller; null keeps the recorder. Parameters it declares take their defaults where they were never
    // written; every layer starts in its default state. Refused (a warning) from a clip event of this animator.
    void set_controller(std::shared_ptr<const animator_graph> graph);
    void set_controller(const animator_controller& controller) { set_controller(animator_graph::make(controller)); }
    const animator_graph* controller() const { return graph_.get(); }
    animator_update_mode update_mode() const { return update_mode_; }
    void set_update_mode(animator_update_mode m) { update_mode_ = m; }
    // With a controller: the playing and the next state of a layer, and whether it is cross-fading (0..1 done).
    state_info current_state_info(int layer) const;
    state_info next_state_info(int layer) const;
    bool in_transition(int layer) const;
    float transition_progress(int layer) const;

    // Layers.
    int layer_count() const { return static_cast<int>(layers_.size()); }
    void set_layer_count(int count);
    float layer_weight(int layer) const;
    void set_layer_weight(int layer, float weight);
    bool ik_pass(int layer) const;
    void set_ik_pass(int layer, bool on);

    // Parameters. Writing creates the parameter; reading one never written gives 0 / false.
    void set_bool(std::string_view name, bool value);
    void set_bool(std::int32_t hash, bool value);
    void set_integer(std::string_view name, int value);
    void set_integer(std::int32_t hash, int value);
    void set_float(std::string_view name, float value);
    void set_float(std::int32_t hash, float value);
    void set_trigger(std::string_view name);
    void set_trigger(std::int32_t hash);
    void reset_trigger(std::string_view name);
    void reset_trigger(std::int32_t hash);
    // A trigger reads true from set_trigger until reset_trigger (nothing consumes it).
    bool get_bool(std::string_view name) const;
    bool get_bool(std::int32_t hash) const;
    int get_integer(std::string_view name) const;
    int get_integer(std::int32_t hash) const;
    float get_float(std::string_view name) const;
    float get_float(std::int32_t hash) const;
    bool has_parameter(std::string_view name) const;
    bool has_parameter(std::int32_t hash) const;
    const recent_log<parameter_write>& parameter_writes() const { return parameter_writes_; }

    // States. Each call is recorded and makes the state the layer's current one at once.
    void play(std::string_view state, int layer = -1, float normalized_time = keep_time);
    void play(std::int32_t state, int layer = -1, float normalized_time = keep_time);
    void play_in_fixed_time(std::string_view state, int layer = -1, float fixed_time = keep_time);
    void play_in_fixed_time(std::int32_t state, int layer = -1, float fixed_time = keep_time);
    void cross_fade(std::string_view state, float normalized_duration, int layer = -1,
                    float normalized_time = keep_time);
    void cross_fade(std::int32_t state, float normalized_duration, int layer = -1, float normalized_time = keep_time);
    void cross_fade_in_fixed_time(std::string_view state, float seconds, int layer = -1, float fixed_time = 0);
    void cross_fade_in_fixed_time(std::int32_t state, float seconds, int layer = -1, float fixed_time = 0);
    const recent_log<state_call>& state_calls() const { return state_calls_; }

    // The current state of a layer (an empty state for a layer that does not exist).
    const layer_state& current_state(int layer) const;
    bool state_is(int layer, std::string_view name) const;
    bool state_is(int layer, std::int32_t hash) const;
    float normalized_time(int layer) const { return current_state(layer).normalized_time; }
    // For tests and scene data: not recorded.
    void set_current_state(int layer, std::string_view name, float normalized_time = 0);
    void set_normalized_time(int layer, float normalized_time);

    float speed() const { return speed_; }
    void set_speed(float speed) { speed_ = speed; }

    // Root motion.
    bool apply_root_motion() const { return apply_root_motion_; }
    void set_apply_root_motion(bool on) { apply_root_motion_ = on; }
    void set_root_motion(vec3 delta_position, quat delta_rotation = quat::identity());
    vec3 delta_position() const { return delta_position_; }
    quat delta_rotation() const { return delta_rotation_; }
    // The root's speed in units per second: delta position over the frame's scaled delta (zero when it is 0).
    vec3 velocity() const;
    // Where the root is after this frame's motion: its transform, plus the delta while not yet applied this frame
    // (between frames: the motion of the frame to come).
    vec3 root_position() const;
    quat root_rotation() const;
    void apply_builtin_root_motion();

    // Inverse kinematics, written in the IK pass and read by tests. Weights are stored as given.
    void set_ik_position(ik_goal goal, vec3 position) { goal_at(goal).position = position; }
    void set_ik_rotation(ik_goal goal, quat rotation) { goal_at(goal).rotation = rotation; }
    void set_ik_position_weight(ik_goal goal, float weight) { goal_at(goal).position_weight = weight; }
    void set_ik_rotation_weight(ik_goal goal, float weight) { goal_at(goal).rotation_weight = weight; }
    vec3 ik_position(ik_goal goal) const { return goal_at(goal).position; }
    quat ik_rotation(ik_goal goal) const { return goal_at(goal).rotation; }
    float ik_position_weight(ik_goal goal) const { return goal_at(goal).position_weight; }
    float ik_rotation_weight(ik_goal goal) const { return goal_at(goal).rotation_weight; }
    void set_ik_hint_position(ik_hint hint, vec3 position) { hint_at(hint).position = position; }
    void set_ik_hint_position_weight(ik_hint hint, float weight) { hint_at(hint).weight = weight; }
    vec3 ik_hint_position(ik_hint hint) const { return hint_at(hint).position; }
    float ik_hint_position_weight(ik_hint hint) const { return hint_at(hint).weight; }
    void set_look_at_position(vec3 position) { look_at_position_ = position; }
    vec3 look_at_position() const { return look_at_position_; }
    void set_look_at_weight(float weight, float body = 0, float head = 1, float eyes = 0, float clamp = 0.5f) {
        look_at_ = {weight, body, head, eyes, clamp};
    }
    const look_at_weights& look_at() const { return look_at_; }

    // Humanoid bones, mapped to objects of the character by scene data. Null when unmapped or destroyed. The
    // mapping keeps the bone's local pose at that moment; with a controller each animate phase puts the bones
    // back in it (so after-frame steps read the animated pose: ragdoll blends start from it, IK adjusts it).
    void set_bone(human_bone bone, engine::transform* t);
    engine::transform* bone_transform(human_bone bone) const;
    bool is_human() const;

    // Calls method on the components of this object that have it; returns how many were called. An error line
    // when none has it; a warning (and no call) when the animator is switched off or its object inactive.
    int fire_event(std::string_view method, const call_arg& arg = {});

    // The animate phase for this animator (called by the animation system).
    void animate();
    // Advances the state machine by seconds of animator time (the animate phase does it each frame).
    void update(float seconds);

    void on_create() override;

private:
    friend class layer_player;
    void use_trigger(std::int32_t hash);
    void sync_layers();
    void pose_bones();
    void take_root_motion(float seconds);
    void steer(state_call_kind kind, std::int32_t state, int layer, float time, float duration);
    state_info info(int layer, bool next) const;

    struct parameter {
        parameter_kind kind = parameter_kind::number;
        float number = 0;
        int integer = 0;
        bool flag = false;
    };
    struct goal_state {
        vec3 position;
        quat rotation;
        float position_weight = 0;
        float rotation_weight = 0;
    };
    struct hint_state {
        vec3 position;
        float weight = 0;
    };

    layer_state* layer_at(int layer, const char* what);
    const parameter* find(std::int32_t hash) const;
    void write(parameter_kind kind, std::int32_t hash, float number, int integer, bool flag);
    void change_state(state_call_kind kind, std::int32_t state, std::string_view name, int layer, float time,
                      float duration);
    goal_state& goal_at(ik_goal g) { return goals_[static_cast<std::size_t>(g)]; }
    const goal_state& goal_at(ik_goal g) const { return goals_[static_cast<std::size_t>(g)]; }
    hint_state& hint_at(ik_hint h) { return hints_[static_cast<std::size_t>(h)]; }
    const hint_state& hint_at(ik_hint h) const { return hints_[static_cast<std::size_t>(h)]; }

    std::vector<layer_state> layers_;
    std::unordered_map<std::int32_t, parameter> parameters_;
    recent_log<parameter_write> parameter_writes_;
    recent_log<state_call> state_calls_;
    float speed_ = 1;
    bool apply_root_motion_ = false;
    vec3 delta_position_;
    quat delta_rotation_;
    std::uint64_t root_applied_frame_ = UINT64_MAX; // frame in which the delta was last applied
    std::array<goal_state, ik_goal_count> goals_{};
    std::array<hint_state, ik_hint_count> hints_{};
    vec3 look_at_position_;
    look_at_weights look_at_;
    ik_pose ik_pose_;
    std::array<handle<engine::transform>, human_bone_count> bones_{};
    struct bone_pose {
        vec3 position;
        quat rotation;
    };
    std::array<bone_pose, human_bone_count> bone_poses_{}; // local pose as mapped
    std::shared_ptr<const animator_graph> graph_;
    std::vector<layer_player> players_; // one per layer of the controller
    animator_update_mode update_mode_ = animator_update_mode::normal;
    // Inside update(), while clip events are fired; a copy made then is not updating.
    struct update_flag {
        bool on = false;
        update_flag() = default;
        update_flag(const update_flag&) {}
        update_flag& operator=(const update_flag&) { return *this; }
    };
    update_flag updating_;
};

} // namespace engine
