#pragma once
// The on-screen touch controls of one world: virtual axes and buttons asked for by control name.
//
// Scripted changes (set_axis, press, hold, release) wait for the world's input phase, so every state holds for
// whole frames: a button that goes down is "down" in exactly one frame, "held" from that frame until the frame
// it goes up, and "up" in exactly that frame. press = goes down at the next input phase and up at the one after.
// Changes queued for one input phase apply in the order they were made.
// A name no control carries reads 0 and false; the callers treat that as no input. Axes hold -1..1.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class touch_controls {
public:
    touch_controls() = default;
    touch_controls(const touch_controls&) = delete;
    touch_controls& operator=(const touch_controls&) = delete;

    // The current world's controls, made on first use; they go with the world.
    static touch_controls& current();
    // The current world's controls when they exist, else null.
    static touch_controls* existing();

    float axis(std::string_view name) const;
    // The on-screen sticks have no smoothing: the same value as axis().
    float axis_raw(std::string_view name) const;
    bool button_down(std::string_view name) const; // went down this frame
    bool button(std::string_view name) const;      // held
    bool button_up(std::string_view name) const;   // released this frame

    // Scripting: tests, the runner's input script and the built-in player.
    void set_axis(std::string_view name, float value);
    void press(std::string_view name);
    void hold(std::string_view name);
    void release(std::string_view name);

    // The world's input phase: the queued changes take effect.
    void sample();

private:
    enum class change_kind : std::uint8_t { axis, press, hold, release };
    struct control {
        std::string name;
        float axis = 0;
        bool held = false;
        bool down = false;
        bool up = false;
        bool release_next = false; // pressed: goes up at the next input phase
    };
    struct change {
        std::size_t control;
        change_kind kind;
        float value;
    };

    const control* find(std::string_view name) const;
    std::size_t index_of(std::string_view name);
    void queue(std::string_view name, change_kind kind, float value);

    std::vector<control> controls_;
    std::vector<change> pending_; // kept between frames so that queueing allocates nothing once warm
};

} // namespace services
