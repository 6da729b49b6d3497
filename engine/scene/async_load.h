#pragma once
// A background scene load. Progress climbs to 0.9 over a few frames and holds there until activation is
// allowed; the switch then happens at the end of that frame and progress reads 1.
namespace engine {

class async_load {
public:
    float progress() const { return progress_; }
    bool is_done() const { return done_; }
    bool allow_activation() const { return allow_; }
    void set_allow_activation(bool allow) { allow_ = allow; }

private:
    friend class scene_manager;
    float progress_ = 0;
    bool allow_ = true;
    bool done_ = false;
};

} // namespace engine
