#pragma once
// A cut-scene animal: it walks its waypoints (game time), turning toward its way when asked, raises OnEndReached
// at the last one and plays its end states (the first at once, the second after Delay), turns toward RotateObject
// once allowed, and plays animal sounds and special states from animation events. Waypoints are reached within
// 0.1; reaching one that is not the last walks on toward the next in the same frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"
#include "engine/math/vec3.h"

namespace engine {
class animator;
}

class CutSceneAnimalScipt : public engine::component_of<CutSceneAnimalScipt> {
public:
    static constexpr float reach_distance = 0.1f;
    // The sounds PlayAnimalSound plays by number.
    static constexpr const char* animal_sounds[] = {"Rex", "Monster", "GunSound", "Croco", "Elephant", "Lion", "Rhino"};

    std::vector<engine::handle<engine::transform>> waypoints;
    float movementSpeed = 1; // units per second
    bool UseRotation = false;
    float rotationSpeed = 1; // turning factor per second
    int currentWaypointIndex = 0;
    std::string AnimationName;
    std::string AnimationName2;
    float Delay = 0; // seconds before AnimationName2
    engine::handle<engine::transform> RotateObject;
    bool canRotate = false;
    engine::handle<engine::animator> Animation;
    bool canMove = true;
    std::string SpecialAnimation;
    engine::handle<engine::animator> SpecialAniamtor;
    bool DontPlaySound = false;
    engine::handle<engine::transform> LookAtTransform; // used by no operation
    int MaxCounter = 2;
    engine::event_list<> GeneralEvent; // used by no operation
    engine::event_list<> OnEndReached;
    int CurrentCounter = 0;

    void on_create() override;
    void on_activate() override;
    void on_frame() override;

    void PlayAnimation();
    void PlayAnimation2();
    void PlayAnimation3();
    void PlayAnimation4();
    void AnimationPlayEventNew();
    void AnimationPlayEvent();
    void PlayAnimalSound(int number);

    const engine::call_table* calls() const override;

private:
    void turn_toward(engine::vec3 direction);
};
