#pragma once
// The world: every scene object and component, the clocks, the scheduler, and the frame loop.
//
// One frame, step(dt), in this order:
//   1. input phase hooks (input is sampled)
//   2. physics: the scaled delta fills an accumulator; for each whole fixed step: on_physics_step of every active
//      component, the physics_simulate hooks (simulation, then buffered contact and trigger calls), then routines
//      waiting for the physics step
//   3. on_first_frame of every component activated since the last frame
//   4. on_frame
//   5. due delayed calls
//   6. routine resumptions (frames, seconds, real seconds, custom waits)
//   7. animate hooks (root motion, then IK)
//   8. on_after_frame
//   9. on_draw
//  10. routines waiting for the end of the frame
//  11. deferred destruction (deactivation and destruction steps, then the memory goes)
//  12. frame_end hooks (a pending scene switch)
//  13. after_frame_end hooks (the store flushes if something changed)
// Within a step components run in the order they were added to the world. A component added during a step first
// runs in the next frame. Destroyed things read as destroyed at once and get no further steps.
// Cost follows the work: a step visits only the live components that have it, the end of a frame visits only what
// was destroyed, and look-ups by name, tag and type go through indexes instead of walking every object.
// The world's code is split by role: world.cpp (its lifetime), world_objects, world_lookup, world_activation,
// world_instantiation, world_destruction and world_frame (the loop above).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_types.h"
#include "engine/core/frame_phase.h"
#include "engine/core/game_time.h"
#include "engine/core/name_index.h"
#include "engine/core/ordered_list.h"
#include "engine/core/scene_object.h"
#include "engine/core/scheduler.h"

namespace engine {

class world {
public:
    world();
    ~world();
    world(const world&) = delete;
    world& operator=(const world&) = delete;

    // The one world of the run (tests make one per test).
    static world& current();
    static bool exists();

    // Objects. A new object is a root unless given a parent, and active.
    scene_object& create_object(std::string name, scene_object* parent = nullptr);
    // A template lives outside every scene: it is never active and runs no steps; instantiate copies it.
    scene_object& create_template(std::string name);
    // Copies the hierarchy and every component's field values; handles that pointed inside the original point
    // inside the copy. Creation and activation steps of the copy run inside the call. Children and components
    // destroyed earlier in the frame are not copied (a destroyed original is copied whole).
    scene_object& instantiate(const scene_object& original, scene_object* parent = nullptr);
    scene_object& instantiate(const scene_object& original, vec3 position, quat rotation,
                              scene_object* parent = nullptr);
    template <class T>
    T& instantiate(const T& original_component, scene_object* parent = nullptr) {
        return static_cast<T&>(copy_component(original_component, parent, nullptr, nullptr));
    }
    template <class T>
    T& instantiate(const T& original_component, vec3 position, quat rotation, scene_object* parent = nullptr) {
        return static_cast<T&>(copy_component(original_component, parent, &position, &rotation));
    }
    // Deferred to the end of the frame; reads as destroyed at once.
    void destroy(scene_object& object);
    void destroy(component& comp);
    // Keeps a root object (or the root of the given one) across scene loads.
    void keep_across_loads(scene_object& object);

    // Queries over the live objects of the world (templates excluded).
    // Look-ups visit only the components of matching types, the objects of that name or tag.
    template <class T>
    T* find_object_of_type(bool include_inactive = false) const {
        component* c = first_of_type(query_key<T>(), &detail::is_a<T>, include_inactive);
        return c == nullptr ? nullptr : detail::cast_to<T>(c);
    }
    template <class T>
    std::vector<T*> find_objects_of_type(bool include_inactive = false) const {
        std::vector<component*> found;
        all_of_type(query_key<T>(), &detail::is_a<T>, include_inactive, found);
        std::vector<T*> out;
        out.reserve(found.size());
        for (component* c : found) out.push_back(detail::cast_to<T>(c));
        return out;
    }
    // First object active in the hierarchy with that name (include_inactive: any live, non-template object).
    scene_object* find(std::string_view name, bool include_inactive = false) const;
    scene_object* find_with_tag(std::string_view tag) const;
    // Every object active in the hierarchy with that tag, in creation order, visited in place (no list made); the
    // visit must not change tags or make or destroy objects.
    template <class Visit>
    void for_each_with_tag(std::string_view tag, Visit&& visit) const {
        tags_.each(tag, &live_and_active, visit);
    }
    // The objects without a parent (templates included), in creation order.
    std::vector<scene_object*> roots() const;
    // The same objects visited in place, with no list made (for per-frame callers). Objects created during the
    // visit are not visited, nor are those destroyed before their turn; the visit must not unload the scene.
    template <class Visit>
    void for_each_root(Visit&& visit) const {
        const std::size_t n = objects_.size();
        for (std::size_t i = 0; i < n && i < objects_.size(); ++i) {
            scene_object* o = objects_[i].get();
            if (o != nullptr && !o->dead_ && o->parent() == nullptr) visit(*o);
        }
    }

    // Time.
    game_time& time() { return time_; }
    const game_time& time() const { return time_; }
    void set_time_scale(float scale);
    void set_time_scale_observer(std::function<void(float)> fn) { on_time_scale_ = std::move(fn); }

    // The frame loop.
    void step(float delta);
    void run_frames(int frames, float delta);
    void run_seconds(double seconds, float delta); // whole frames of real time
    std::uint64_t add_phase_hook(frame_phase phase, std::function<void()> fn);
    void remove_phase_hook(std::uint64_t token);

    engine::scheduler& scheduler() { return scheduler_; }

    // Scene building: objects created between begin and end run no steps until end_build, which then creates and
    // activates them in creation order (so every object of a scene exists before any creation step runs). Objects
    // that were there before the build (kept across loads) run their steps inside the calls as always.
    void begin_build();
    void end_build();
    bool building() const { return building_ > 0; }
    // Destroys at once every root that is not kept across loads (scene unload).
    void unload_scene_objects();
    // Runs the deferred destructions now (end of frame, unload, teardown).
    void flush_destroyed();

    std::size_t object_count() const { return object_count_; }
    std::size_t component_count() const { return component_count_; }
    // Grows whenever an object or a component is made: a cheap sign that some object may have new components.
    std::uint64_t made_count() const { return next_order_; }

private:
    friend class scene_object;
    friend class component;

    static bool usable(const component& c, bool include_inactive);
    static std::uint32_t& name_slot(scene_object& o);
    static std::uint32_t& tag_slot(scene_object& o);
    static bool live_and_active(const scene_object& o);
    template <std::size_t Step>
    static std::uint32_t& step_slot(component& c);
    component* first_of_type(std::size_t query, component_types::cast_test test, bool include_inactive) const;
    void all_of_type(std::size_t query, component_types::cast_test test, bool include_inactive,
                     std::vector<component*>& out) const;
    // Copies the component's object and returns the copy of that component.
    component& copy_component(const component& original, scene_object* parent, const vec3* position,
                              const quat* rotation);
    void register_component(component& c);
    scene_object& make_object(std::string name, bool is_template, scene_object* parent);
    void activate_components(scene_object& o);   // creation + activation of o's own components
    void deactivate_components(scene_object& o); // deactivation of o's own components
    void create_and_activate(component& c);
    void deactivate(component& c);
    void mark_dead(scene_object& o);
    void refresh_subtree(scene_object& o, bool run_steps);
    void collect_changes(scene_object& o, std::vector<scene_object*>& changed);
    void run_step(std::size_t step, void (component::*call_step)());
    void run_first_frames();
    void sync(component& c);
    void run_hooks(frame_phase phase);
    void physics_steps();
    void destroy_now(scene_object& o);
    void destroy_now(component& c);
    void compact();
    void release_object(scene_object& o);
    void release_component(component& c);
    // named: copied even if destroyed (the component a copy was asked for).
    scene_object& clone_tree(const scene_object& original, scene_object* parent, const vec3* position,
                             const quat* rotation, const component* named);

    // Owning, creation order; an object whose memory went leaves a null until the list is squeezed.
    std::vector<std::unique_ptr<scene_object>> objects_;
    std::size_t object_count_ = 0, component_count_ = 0, object_holes_ = 0;
    // One list per step (physics, frame, after frame, draw) of the components that are live (active and past
    // their first frame) and have that step, in add order: a pass visits only components with work in it.
    static constexpr std::size_t step_count = 4;
    // Step bits in the order of the step lists.
    static constexpr std::uint8_t step_bits[step_count] = {component::step_physics, component::step_frame,
                                                           component::step_after_frame, component::step_draw};
    std::vector<ordered_list<component>> steps_;
    name_index names_, tags_;
    component_types types_;
    std::vector<handle_id> first_frame_queue_, first_frame_batch_;
    std::vector<scene_object*> dead_objects_;
    std::vector<component*> dead_components_;
    std::vector<scene_object*> gone_objects_; // destruction steps ran: the memory goes at compaction
    std::vector<component*> gone_components_; // the same for components (also those of gone objects)
    std::vector<scene_object*> built_;
    // One scratch list per nesting depth of activation changes, reused so that switching objects on and off
    // allocates nothing once warm.
    std::deque<std::vector<scene_object*>> change_scratch_; // deque: nested calls add without moving the others
    std::size_t change_depth_ = 0;
    std::uint64_t next_order_ = 1;
    int building_ = 0;
    bool needs_compact_ = false;
    game_time time_;
    double physics_accumulator_ = 0;
    engine::scheduler scheduler_;
    struct hook {
        std::uint64_t token;
        frame_phase phase;
        std::function<void()> fn;
    };
    std::deque<hook> hooks_; // deque: a hook added while hooks run does not move the running one
    std::uint64_t next_hook_ = 1;
    std::function<void(float)> on_time_scale_;
};

// Shorthands for game code.
inline world& the_world() { return world::current(); }
inline game_time& time() { return world::current().time(); }

} // namespace engine
