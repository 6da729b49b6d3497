/*
 * Handles a vehicle's touches of hurdles and barriers: each plays a sound, vibrates, shows hit
 * effects and makes the obstacle blink between its own and warning materials. Touches first cost
 * stars and, past the free number, freeze the vehicle and schedule the failure. Delayed steps run
 * by name through the call table and carry the obstacle as argument, so several obstacles can
 * blink at once. Per-obstacle records keep the original materials and the blinking state.
 */
#include "missions/obstacle_failure.h"

#include <string>
#include <variant>

#include "engine/anim/animator.h"
#include "engine/app/application.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/mesh_renderer.h"

namespace {

constexpr const char* wait_call = "wait";
constexpr const char* failure_call = "failure";
constexpr const char* swap_call = "swap_material";
constexpr const char* swap2_call = "swap_material2";
constexpr const char* hit_effects_call = "hiteffectsfalse";

using obstacle_method = void (obstacle_failure::*)(engine::handle<engine::scene_object>);

// A call by name that names an obstacle; without an argument it acts on `fallback` of the component.
engine::call_entry obstacle_call(std::string name, obstacle_method method,
                                 engine::handle<engine::scene_object> obstacle_failure::*fallback) {
    // The entry receives the component at call time, so one shared table serves every instance;
    // the cast requires that component to be an obstacle_failure. An argument of another type is
    // refused with false.
    return {std::move(name), [method, fallback](engine::component& c, const engine::call_arg& arg) {
                auto& self = static_cast<obstacle_failure&>(c);
                if (std::holds_alternative<std::monostate>(arg)) {
                    (self.*method)(self.*fallback);
                    return true;
                }
                if (const auto* h = std::get_if<engine::handle<engine::scene_object>>(&arg)) {
                    (self.*method)(*h);
                    return true;
                }
                return false;
            }};
}

void set_active(const engine::handle<engine::scene_object>& o, bool on) {
    if (engine::scene_object* p = o.get()) p->set_active(on);
}

} // namespace

// Hurdles arrive as solid collisions and barriers as triggers; both lead to touch, where the flag
// adds the animator pause.
void obstacle_failure::on_collision_enter(const engine::collision& contact) {
    if (contact.object != nullptr && contact.object->compare_tag(hurdles_tag)) touch(*contact.object, false);
}

void obstacle_failure::on_trigger_enter(engine::collider& other) {
    if (other.object().compare_tag(barrier_tag)) touch(other.object(), true);
}

void obstacle_failure::touch(engine::scene_object& obstacle, bool is_barrier) {
    if (auto* sound = object().get_component<engine::audio_source>()) sound->play();
    hurdles = obstacle;
    obstacle_record* blink = nullptr;
    if (auto* r = obstacle.get_component<engine::mesh_renderer>()) {
        // Must be asked before record_of, which adds a missing record and would make every
        // obstacle look known.
        const bool known = find_record(engine::handle<engine::scene_object>(obstacle)) != nullptr;
        obstacle_record& rec = record_of(obstacle);
        // Materials are saved only while the obstacle shows its own: a touch in mid-blink keeps them.
        if (!known || !showing_warning(*r)) rec.own = r->shared_materials();
        orignal_material = rec.own;
        r->set_shared_materials(override_material);
        // Points into records_, so no record should be added before its last use below.
        blink = &rec;
    }
    engine::application& app = engine::application::current();
    app.vibrate();
    set_active(hit_effects, true);
    if (is_barrier) {
        if (auto* anim = obstacle.get_component<engine::animator>()) {
            barrier = obstacle;
            anim->set_enabled(false);
            // The obstacle travels with the call, so touching another barrier meanwhile does not
            // change which animator is restarted.
            invoke(wait_call, barrier_pause, engine::handle<engine::scene_object>(obstacle));
        }
        app.vibrate();
    }
    // If free_touches is 3 and starscount starts at 0, touches one to three each cost a star and
    // the fourth fails the level.
    if (starscount >= free_touches) {
        set_active(hit_effects, false);
        set_active(fail_effects, true);
        // Outside the guard below, so it runs on every touch past the limit.
        freeze_vehicle();
        // The fail entry runs once per level, however many touches follow.
        if (!failure_scheduled_) {
            failure_scheduled_ = true;
            invoke(failure_call, fail_delay);
        }
    } else {
        stars(starscount);
    }
    // Raised only after the branch above, which needs the old count as a star index.
    starscount += 1;
    // One chain of delayed swaps per obstacle; a second chain would interleave with the first and
    // upset the rhythm.
    if (blink != nullptr && !blink->blinking) {
        blink->blinking = true;
        invoke(swap_call, blink_period, engine::handle<engine::scene_object>(obstacle));
    }
    invoke(hit_effects_call, hit_effect_time);
}

// Hides images 0 to i, not just image i, so the result does not depend on earlier calls. With i =
// 1 images 0 and 1 go off; an i beyond the list stops at its end.
void obstacle_failure::stars(int i) {
    for (int j = 0; j <= i; ++j) {
        if (static_cast<std::size_t>(j) >= image_stars.size()) break;
        set_active(image_stars[static_cast<std::size_t>(j)], false);
    }
}

void obstacle_failure::wait(engine::handle<engine::scene_object> which) {
    engine::scene_object* o = which.get();
    // The barrier may have disappeared during the pause.
    if (o == nullptr) return;
    if (auto* anim = o->get_component<engine::animator>()) anim->set_enabled(true);
}

void obstacle_failure::failure() {
    set_active(fail_effects, false);
    fail_level();
}

void obstacle_failure::hiteffectsfalse() { set_active(hit_effects, false); }

void obstacle_failure::swap_material(engine::handle<engine::scene_object> which) { blink_step(std::move(which), true); }

void obstacle_failure::swap_material2(engine::handle<engine::scene_object> which) {
    blink_step(std::move(which), false);
}

// Shows one material set and schedules the opposite step, so the two swap calls keep each other
// going. touch already shows the warning set, so the first step restores the obstacle's own
// materials.
void obstacle_failure::blink_step(engine::handle<engine::scene_object> which, bool own_materials) {
    obstacle_record* rec = find_record(which);
    engine::scene_object* o = which.get();
    auto* r = o != nullptr ? o->get_component<engine::mesh_renderer>() : nullptr;
    if (rec == nullptr || r == nullptr) {
        // The chain ends here when the object or its renderer is gone; clearing the flag lets a
        // later touch start a new one.
        if (rec != nullptr) rec->blinking = false;
        return;
    }
    r->set_shared_materials(own_materials ? rec->own : override_material);
    invoke(own_materials ? swap2_call : swap_call, blink_period, which);
}

obstacle_failure::obstacle_record& obstacle_failure::record_of(engine::scene_object& obstacle) {
    if (obstacle_record* rec = find_record(engine::handle<engine::scene_object>(obstacle))) return *rec;
    // A new record has no saved materials yet; touch fills them in right after.
    records_.push_back({engine::handle<engine::scene_object>(obstacle), {}, false});
    return records_.back();
}

// Matches by handle id in a linear search and returns null for an obstacle without a record.
obstacle_failure::obstacle_record* obstacle_failure::find_record(const engine::handle<engine::scene_object>& obstacle) {
    for (obstacle_record& rec : records_)
        if (rec.obstacle.id() == obstacle.id()) return &rec;
    return nullptr;
}

// An empty warning set counts too: an obstacle showing it must not have "nothing" saved as its own.
bool obstacle_failure::showing_warning(const engine::renderer& r) const {
    return r.shared_materials() == override_material;
}

// When called without an argument, wait acts on the last paused barrier and the two swaps on the
// last touched obstacle.
const engine::call_table* obstacle_failure::calls() const {
    using F = obstacle_failure;
    static const engine::call_table table{
        nullptr,
        {engine::bind_call("stars", &F::stars), obstacle_call(wait_call, &F::wait, &F::barrier),
         engine::bind_call(failure_call, &F::failure), engine::bind_call(hit_effects_call, &F::hiteffectsfalse),
         obstacle_call(swap_call, &F::swap_material, &F::hurdles),
         obstacle_call(swap2_call, &F::swap_material2, &F::hurdles)}};
    return &table;
}
