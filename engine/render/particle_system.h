#pragma once
// A particle effect: headless it emits nothing, it only plays and stops on a clock of scaled game time (effects
// follow the time scale). A play lasts `duration` seconds, or until stopped when looping. With play_on_awake (the
// default) it plays each time it becomes active; switching it off stops it.
#include "engine/core/component.h"

namespace engine {

class particle_system : public component_of<particle_system> {
public:
    particle_system() = default;
    particle_system(const particle_system& other)
        : component_of(other), duration_(other.duration_), loop_(other.loop_), play_on_awake_(other.play_on_awake_) {}

    float duration() const { return duration_; } // seconds
    void set_duration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    bool loop() const { return loop_; }
    void set_loop(bool on) { loop_ = on; }
    bool play_on_awake() const { return play_on_awake_; }
    void set_play_on_awake(bool on) { play_on_awake_ = on; }

    // Restarts the effect; refused (a warning line) on an inactive object.
    void play();
    void stop();
    bool is_playing() const;
    int play_count() const { return plays_; }

    void on_activate() override;
    void on_deactivate() override;

private:
    float duration_ = 5;
    bool loop_ = true;
    bool play_on_awake_ = true;
    bool playing_ = false;
    double started_at_ = 0; // scaled game time
    int plays_ = 0;
};

} // namespace engine
