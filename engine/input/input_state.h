#pragma once
// Keys, mouse buttons, named axes, touches and the mouse position of one world, fed by scripts (tests, the
// runner's input file). Scripted changes are queued and take effect at the next input phase (the start of a
// frame), in the order they were made, so "went down this frame" and "went up this frame" each last exactly
// one frame: a press followed by a release before the same frame gives both in that frame and leaves the key up.
// Touches behave as on the phones: a finger also holds the primary mouse button (key_code::mouse0) and the
// first finger moves the mouse position. A finger that ended or was cancelled is still counted in the frame
// of its end, with that phase, and is gone in the next.
// Axes take any name. The raw value is the scripted one; the smoothed value follows it at the axis's
// smoothing rate (units per second of real time), or at once with rate 0, the default.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vec2.h"

namespace engine {

class input_state {
public:
    static constexpr int max_touches = 10;

    // The current world's input (made on first use; see world_service.h).
    static input_state& current();

    input_state();

    // Axes.
    float axis(std::string_view name) const;     // smoothed; 0 for a name never set
    float axis_raw(std::string_view name) const; // raw; 0 for a name never set
    void set_axis(std::string_view name, float value);
    void set_axis_smoothing(std::string_view name, float units_per_second);

    // Keys and mouse buttons.
    bool key_down(key_code k) const { return valid(k) && keys_[index(k)].down; }
    bool key_held(key_code k) const { return valid(k) && keys_[index(k)].held; }
    bool key_up(key_code k) const { return valid(k) && keys_[index(k)].up; }
    void press(key_code k);
    void release(key_code k);
    bool any_key_held() const { return any_held_; }
    bool any_key_down() const { return any_down_; }

    // Mouse position in screen pixels, origin bottom left.
    vec2 mouse_position() const { return mouse_; }
    void set_mouse_position(vec2 pixels);

    // Touches. Script errors (a finger that is already down, an unknown finger, more than max_touches) are
    // logged when the queue is sampled and change nothing.
    bool touch_supported() const { return touch_supported_; }
    void set_touch_supported(bool on) { touch_supported_ = on; }
    int touch_count() const { return touch_count_; }
    const touch& touch_at(int index) const; // 0 .. touch_count() - 1
    void begin_touch(int finger, vec2 position);
    void move_touch(int finger, vec2 position);
    void end_touch(int finger);
    void cancel_touch(int finger);

    // Cursor lock to the window and visibility: recorded.
    bool cursor_locked() const { return cursor_locked_; }
    void set_cursor_locked(bool on) { cursor_locked_ = on; }
    bool cursor_visible() const { return cursor_visible_; }
    void set_cursor_visible(bool on) { cursor_visible_ = on; }

    // Applies the queued changes: the world's input phase calls it at the start of every frame.
    void sample();

private:
    struct key_state {
        bool scripted = false; // held by the script
        bool held = false;
        bool down = false;
        bool up = false;
    };
    struct axis_state {
        std::string name;
        float raw = 0;
        float smoothed = 0;
        float rate = 0; // units per second; 0: follow at once
        float pending = 0;
        bool has_pending = false;
    };
    enum class event_kind : std::uint8_t { press, release, touch_begin, touch_move, touch_end, touch_cancel };
    struct event {
        event_kind kind;
        key_code key;
        int finger;
        vec2 position;
    };

    static bool valid(key_code k) { return static_cast<int>(k) >= 0 && static_cast<int>(k) < key_code_limit; }
    static std::size_t index(key_code k) { return static_cast<std::size_t>(k); }
    const axis_state* find_axis(std::string_view name) const;
    axis_state& axis_entry(std::string_view name);
    int find_live_touch(int finger) const;
    int live_touches() const;
    void refresh(key_code k);
    void apply(const event& e);
    void begin(const event& e);
    void finish(const event& e, touch_phase phase);
    void follow_primary(int touch_index);

    std::array<key_state, key_code_limit> keys_{};
    std::vector<axis_state> axes_;
    std::vector<event> queue_;
    std::array<touch, max_touches> touches_{};
    int touch_count_ = 0;
    vec2 mouse_;
    vec2 pending_mouse_;
    bool has_pending_mouse_ = false;
    bool touch_supported_ = true;
    bool any_held_ = false;
    bool any_down_ = false;
    bool cursor_locked_ = false;
    bool cursor_visible_ = true;
};

} // namespace engine
