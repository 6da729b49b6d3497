/*
 * Moves an animal along its waypoints frame by frame, with currentWaypointIndex as the only record
 * of progress. Reaching the last point raises OnEndReached and starts the end animations;
 * PlayAnimation2 then lets the turn toward RotateObject begin. Activation rewinds the walk, the
 * turning and the event counter, but leaves canMove as it was.
 */
#include "missions/CutSceneAnimalScipt.h"

#include <iterator>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "services/sound_player.h"

void CutSceneAnimalScipt::on_create() {
    // An animator assigned beforehand wins; the object's own one is only a fallback.
    if (Animation.empty())
        if (engine::animator* a = object().get_component<engine::animator>()) Animation = *a;
}

void CutSceneAnimalScipt::on_activate() {
    CurrentCounter = 0;
    canRotate = false;
    currentWaypointIndex = 0;
}

void CutSceneAnimalScipt::turn_toward(engine::vec3 direction) {
    engine::transform& t = transform();
    const engine::quat target = engine::quat::look_rotation(direction.normalized());
    // Each frame covers a share of the turn still left, so the turn slows as it nears the target:
    // rotationSpeed 1 with a 0.02 s frame covers about 2% of it.
    t.set_rotation(engine::quat::lerp(t.rotation(), target, rotationSpeed * engine::time().delta));
}

void CutSceneAnimalScipt::on_frame() {
    engine::transform& t = transform();
    if (engine::transform* target = RotateObject.get(); target != nullptr && canRotate)
        turn_toward(target->position() - t.position());
    const int count = static_cast<int>(waypoints.size());
    // After the end the index equals the count, so this return keeps OnEndReached from being
    // raised again until the index is reset. An empty list returns here too and never raises it.
    if (!canMove || currentWaypointIndex < 0 || currentWaypointIndex >= count) return;
    auto at = [this](int i) {
        const engine::transform* w = waypoints[static_cast<std::size_t>(i)].get();
        // An empty waypoint handle gives the animal's own position, so its distance is 0 and it
        // counts as reached.
        return w != nullptr ? w->position() : transform().position();
    };
    engine::vec3 d = at(currentWaypointIndex) - t.position();
    if (d.length() <= reach_distance) {
        ++currentWaypointIndex;
        if (currentWaypointIndex >= count) {
            OnEndReached.invoke();
            if (!Animation.empty()) {
                // Only a positive Delay schedules the second state, and neither state plays
                // without an animator.
                if (Delay > 0) invoke("PlayAnimation2", Delay);
                PlayAnimation();
            }
            return;
        }
        // The index has moved on, so the direction must be measured again or this frame would
        // still head for the point just reached.
        d = at(currentWaypointIndex) - t.position();
    }
    d = d.normalized();
    if (UseRotation) turn_toward(d);
    t.set_position(t.position() + d * movementSpeed * engine::time().delta);
}

void CutSceneAnimalScipt::PlayAnimation() {
    engine::animator* a = Animation.get();
    if (a != nullptr && !AnimationName.empty()) a->play_in_fixed_time(AnimationName);
}

void CutSceneAnimalScipt::PlayAnimation2() {
    if (!RotateObject.empty()) canRotate = true;
    engine::animator* a = Animation.get();
    if (a != nullptr && !AnimationName2.empty()) a->play_in_fixed_time(AnimationName2);
}

void CutSceneAnimalScipt::PlayAnimation3() { canRotate = !RotateObject.empty(); }

void CutSceneAnimalScipt::PlayAnimation4() {
    canMove = true;
    canRotate = false;
}

void CutSceneAnimalScipt::AnimationPlayEventNew() {
    // With MaxCounter 2 the first event only counts and the second plays the special state; later
    // events play it too, since only activation resets the counter.
    ++CurrentCounter;
    if (CurrentCounter >= MaxCounter) AnimationPlayEvent();
}

void CutSceneAnimalScipt::AnimationPlayEvent() {
    if (engine::animator* a = SpecialAniamtor.get()) a->play_in_fixed_time(SpecialAnimation);
}

void CutSceneAnimalScipt::PlayAnimalSound(int number) {
    if (DontPlaySound || number < 0 || number >= static_cast<int>(std::size(animal_sounds))) return;
    services::sound_player* sounds = services::sound_player::instance();
    // A sound requested while the player is busy is dropped, not queued.
    if (sounds == nullptr || sounds->is_playing()) return;
    sounds->play_effect(animal_sounds[number]);
}

const engine::call_table* CutSceneAnimalScipt::calls() const {
    using C = CutSceneAnimalScipt;
    static const engine::call_table table{
        component::calls(),
        {engine::bind_call("PlayAnimation", &C::PlayAnimation), engine::bind_call("PlayAnimation2", &C::PlayAnimation2),
         engine::bind_call("PlayAnimation3", &C::PlayAnimation3), engine::bind_call("PlayAnimation4", &C::PlayAnimation4),
         engine::bind_call("AnimationPlayEventNew", &C::AnimationPlayEventNew),
         engine::bind_call("AnimationPlayEvent", &C::AnimationPlayEvent),
         engine::bind_call("PlayAnimalSound", &C::PlayAnimalSound)}};
    return &table;
}
