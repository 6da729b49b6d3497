#pragma once
// Components: the behaviour attached to scene objects. The engine calls their steps; the order of each step is the
// order in which components were added to the world (scene data order for built scenes), see frame_loop.h.
//
// Steps:
//   on_create       once, the first time the component's object is active (inside the call that activates it,
//                   adds the component or instantiates it); never on a template.
//   on_activate     each time component and object become active, inside the call that switches them on.
//   on_first_frame  once, in the first frame's first-frame phase after activation, before its first on_frame.
//   on_frame / on_physics_step / on_after_frame / on_draw   while active and enabled.
//   on_deactivate   each time it stops being active (switched off, object switched off, destroyed).
//   on_destroy      once, when destroyed, if on_create ran.
//   contact and trigger calls, on_root_motion, on_ik and on_controller_hit reach it even while switched off.
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/call_arg.h"
#include "engine/core/call_table.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class scene_object;
class transform;
class collider;
struct collision;
struct controller_hit;
class world;

class component {
public:
    component() = default;
    // Copies carry the designer's field values only, never the engine's bookkeeping.
    component(const component& other) : enabled_(other.enabled_) {}
    component& operator=(const component&) = delete;
    virtual ~component();

    scene_object& object() const { return *object_; }
    engine::transform& transform() const;
    handle_id id() const { return id_; }
    bool destroyed() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool active_and_enabled() const;

    // Calls a registered method by name now; false (and an error line) when there is none or the argument does
    // not fit.
    bool call(std::string_view method, const call_arg& arg = {});
    bool has_call(std::string_view method) const;
    virtual const call_table* calls() const { return nullptr; }

    // Delayed calls by name, on scaled game time. They fire in the order scheduled, still fire while the component
    // or its object is switched off, and are dropped when the component is destroyed.
    void invoke(std::string_view method, float seconds, call_arg arg = {});
    void invoke_repeating(std::string_view method, float seconds, float every);
    void cancel_invoke(std::string_view method);
    void cancel_invoke();
    bool is_invoking(std::string_view method) const;
    bool is_invoking() const;

    // Routines: start runs the body up to its first wait; refused (empty handle, log line) on an inactive object.
    routine_handle start_routine(routine r);
    void stop_routine(routine_handle h);
    void stop_all_routines();

    virtual std::unique_ptr<component> clone() const = 0;

    // Engine steps, public so that the engine's systems can deliver them.
    virtual void on_create() {}
    virtual void on_activate() {}
    virtual void on_first_frame() {}
    // The default steps mark themselves as not overridden, so the frame loop stops visiting the component for
    // them (most components override one or two steps of the four).
    virtual void on_frame() { defaults_ |= step_frame; }
    virtual void on_physics_step() { defaults_ |= step_physics; }
    virtual void on_after_frame() { defaults_ |= step_after_frame; }
    virtual void on_draw() { defaults_ |= step_draw; }
    virtual void on_deactivate() {}
    virtual void on_destroy() {}
    virtual void on_trigger_enter(collider& /*other*/) {}
    // The default stays mark themselves too: a resting pair's stays, each step, reach only the components that
    // have a stay step of their own (after their first).
    virtual void on_trigger_stay(collider& /*other*/) { defaults_ |= stay_trigger; }
    virtual void on_trigger_exit(collider& /*other*/) {}
    virtual void on_collision_enter(const collision& /*contact*/) {}
    virtual void on_collision_stay(const collision& /*contact*/) { defaults_ |= stay_collision; }
    virtual void on_collision_exit(const collision& /*contact*/) {}
    virtual void on_root_motion() {}
    virtual void on_ik(int /*layer*/) {}
    virtual void on_controller_hit(const controller_hit& /*hit*/) {}

    static constexpr std::uint8_t step_physics = 1, step_frame = 2, step_after_frame = 4, step_draw = 8;
    static constexpr std::uint8_t stay_trigger = 16, stay_collision = 32;
    // Whether the default (empty) form of that step (one of the bits above) has run: the component has none of
    // its own.
    bool lacks_step(std::uint8_t step) const { return (defaults_ & step) != 0; }

private:
    friend class world;
    friend class scene_object;
    friend class scheduler;
    friend class component_types;

    scene_object* object_ = nullptr;
    handle_id id_;
    std::uint64_t order_ = 0;               // world-wide add order: the order of every step
    std::uint32_t first_run_ = UINT32_MAX;  // head of the scheduler's list of this component's runs
    std::uint32_t first_call_ = UINT32_MAX; // head of the scheduler's list of this component's delayed calls
    std::uint32_t step_slot_[4] = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX}; // in the world's step lists
    std::uint32_t type_slot_ = UINT32_MAX;                                          // in the world's list of its type
    std::uint32_t type_bucket_ = UINT32_MAX;                                        // which list that is
    std::uint8_t defaults_ = 0; // step bits whose default (empty) step ran
    bool enabled_ = true;
    bool created_ = false;
    bool active_ = false; // on_activate ran without a matching on_deactivate
    bool first_frame_done_ = false;
    bool dead_ = false;
    bool gone_ = false; // destruction steps ran; memory goes at the next compaction
};

namespace detail {
template <class T>
bool is_a(const component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
}
// A component known to be a T.
template <class T>
T* cast_to(component* c) {
    if constexpr (std::is_base_of_v<component, T>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}
} // namespace detail

// Base for concrete components: supplies clone() from the copy constructor.
template <class Derived, class Base = component>
class component_of : public Base {
public:
    using Base::Base;
    std::unique_ptr<component> clone() const override {
        if constexpr (std::is_abstract_v<Derived>) {
            return nullptr;
        } else {
            return std::make_unique<Derived>(static_cast<const Derived&>(*this));
        }
    }
};

} // namespace engine
