#pragma once
// How the level ended, read from the result panels the build list names for the scene: the first object of each
// name (active or not), found at each gathering and then read through its handle after every frame. It writes no
// line itself: run_session traces the result and ends the run on it.
#include <cstddef>

#include "app/watch.h"
#include "engine/core/handle.h"

namespace engine {
class scene_object;
}

namespace runner {

enum class outcome { running, success, failed, time_up };
const char* to_text(outcome o);

class outcome_watch final : public watch {
public:
    // The scene's result panels; a scene the build list does not know has none.
    void gather(const engine::world& w, const content::scene_entry* scene) override;
    void check() override;
    std::size_t watched() const override;
    // What the result panels showed at the last check.
    outcome current() const { return current_; }

private:
    engine::handle<engine::scene_object> success_, failed_, time_up_;
    outcome current_ = outcome::running;
};

} // namespace runner
