/*
 * Holds the park test that a sensor runs and the progress rules behind it. car_frame() asks
 * reach_park_point() for a park point under the sensor; on a hit it stops the vehicle, counts the
 * park in StaticVariable and books the hand-over to the next car. If count and level make a win,
 * it also raises the stored progress, books the success call and clears the count. The progress
 * functions work on the settings store under keys that the caller passes in.
 */
#include "missions/park_test.h"

#include <string>

#include "engine/app/log.h"
#include "engine/math/scalar.h"
#include "engine/store/active_store.h"
#include "engine/ui/ui_image.h"
#include "missions/StaticVariable.h"
#include "services/car_controller.h"

namespace park_test {

namespace {

constexpr int last_direct_level = 9; // level keys at 10 or more play a random level
constexpr int log_unlock_fallback = 1;
constexpr int unlock_fallback_at_high_key = 0; // the car modes read an absent counter as 0 when K >= 10

engine::ui_image* image_of(const engine::handle<engine::scene_object>& image) {
    engine::scene_object* o = image.get();
    return o != nullptr ? o->get_component<engine::ui_image>() : nullptr;
}

} // namespace

// The fill is emptied as well, so the image does not come back showing old progress.
void hide_parking_image(const engine::handle<engine::scene_object>& image) {
    if (engine::scene_object* o = image.get()) o->set_active(false);
    set_parking_fill(image, 0);
}

void set_parking_fill(const engine::handle<engine::scene_object>& image, float fill) {
    if (engine::ui_image* i = image_of(image)) i->set_fill_amount(fill);
}

void stop_car(const engine::scene_object& sensor) {
    if (auto* car = sensor.get_component_in_parent<services::car_controller>(true)) {
        car->set_enabled(false);
        car->set_can_control(false);
    }
}

// Levels 1, 3 and 7 are won by any park, the rest of 0 to 9 at a count of exactly 2. Other levels
// are not won here.
bool level_won(int count, int level) {
    switch (level) {
    case 1:
    case 3:
    case 7:
        return true;
    case 0:
    case 2:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
        return count == 2;
    default:
        return false;
    }
}

void raise_level_mark(std::string_view mark_key, int level) {
    // Level 4 lifts a lower mark to 6 and leaves a mark of 6 or more alone, so replaying an early
    // level takes nothing back.
    engine::key_value_store& store = engine::settings();
    // M - 2 < L, written so that no stored M overflows.
    if (store.get_int(mark_key, 0) < level + 2) store.set_int(mark_key, level + 2);
}

void step_level_mark(std::string_view mark_key) {
    engine::key_value_store& store = engine::settings();
    store.set_int(mark_key, engine::mathf::saturating_add(store.get_int(mark_key, 0), 1));
}

void raise_completed(std::string_view completed_key, int level) {
    engine::key_value_store& store = engine::settings();
    const int done = store.get_int(completed_key, 0);
    // Moves one step from the stored value, not straight to the level: with 3 stored, level 3
    // gives 4 and a second call changes nothing, while with 2 stored, level 5 gives just 3.
    if (done <= level) store.set_int(completed_key, done + 1);
}

// The stored level key picks the rule. Up to 9, each call adds one, starting from the level if the
// counter is absent: level 4 gives 5. From 10 on, the counter grows only while the key has reached
// it: key 12 and counter 12 give 13, and the next call leaves 13.
int raise_unlock(std::string_view unlock_key, std::string_view level_key, int level, int high_key_default) {
    engine::key_value_store& store = engine::settings();
    const int k = store.get_int(level_key, 0);
    if (k > last_direct_level) {
        const int u = store.get_int(unlock_key, high_key_default);
        if (k >= u) store.set_int(unlock_key, engine::mathf::saturating_add(u, 1));
    } else {
        store.set_int(unlock_key, engine::mathf::saturating_add(store.get_int(unlock_key, level), 1));
    }
    // Read again because the high-key branch may have written nothing.
    return store.get_int(unlock_key, level);
}

int raise_unlock_always(std::string_view unlock_key, int level) {
    engine::key_value_store& store = engine::settings();
    const int u = engine::mathf::saturating_add(store.get_int(unlock_key, level), 1);
    store.set_int(unlock_key, u);
    return u;
}

engine::collider* reach_park_point(engine::component& sensor, cut_scene cut,
                                   const engine::handle<engine::scene_object>* image_to_hide) {
    engine::scene_object& self = sensor.object();
    engine::collider* hit = look_down(self);
    if (hit == nullptr) return nullptr;
    if (!is_park_point(*hit)) {
        // Only a hit on something else hides the image; with nothing below the sensor it stays as
        // it is.
        if (image_to_hide != nullptr) hide_parking_image(*image_to_hide);
        return nullptr;
    }
    if (cut.CanonScene)
        if (engine::scene_object* c = cut.CutScene.get()) c->set_active(true);
    make_kinematic(self); // the vehicle stops on first contact
    // During the wait the vehicle is already held, but the null result keeps the caller from
    // counting the park.
    if (cut.WaitForEndCutScene) {
        cut.CanonScene = false;
        return nullptr;
    }
    return hit;
}

// True when a park was counted in this frame, whether or not it won the level.
bool car_frame(engine::component& sensor, cut_scene cut, const mode_keys& keys, const scene_view& scene) {
    engine::scene_object& self = sensor.object();
    engine::collider* hit = reach_park_point(sensor, cut, &scene.parking_image);
    if (hit == nullptr) return false;
    const int level = scene.level;
    if (keys.count_on_park) raise_completed(keys.completed_key, level);
    if (keys.log_enter) engine::log::info("Enter Collider");
    set_parking_fill(scene.parking_image, 0);
    make_kinematic(self);
    stop_car(self);
    disable_collider(*hit); // the park point cannot count twice
    StaticVariable::add_park();
    engine::log::info("count= " + std::to_string(StaticVariable::count));
    // Booked before the win test, so a winning park books the hand-over too.
    if (StaticVariable::count >= 1) sensor.invoke(next_car_call, next_car_delay);
    if (!level_won(StaticVariable::count, level)) return true;

    raise_level_mark(keys.mark_key, level);
    raise_completed(keys.completed_key, level);
    if (engine::scene_object* rig = transport_setup::entry(scene.win_rigs, level, "win camera rigs"))
        rig->set_active(true);
    sensor.invoke(success_call, success_delay);
    scene.end.finish();
    if (engine::scene_object* controls = scene.controls.get()) controls->set_active(false);
    const int unlocked = raise_unlock(keys.unlock_key, keys.level_key, level, unlock_fallback_at_high_key);
    // Cleared only after the win test has used it, so the next level counts from zero.
    StaticVariable::count = 0;
    if (level == 0) engine::log::info("Level Index = " + std::to_string(unlocked));
    // The fallback affects only the logged text; nothing is stored here.
    if (level == 1)
        engine::log::info("lock: " + std::to_string(engine::settings().get_int(keys.unlock_key, log_unlock_fallback)));
    return true;
}

} // namespace park_test
