#pragma once
// A typewriter of one message: after a start delay (game time) it shows the message one more letter per
// typingDelay, from none to all; four seconds after the whole message stands it switches its parent object off
// and empties its text. Typer starts it (a second Typer types a second run over the first). The first clear to come
// ends every other clear still waiting, as a stop of the routine by its name would.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class ui_text;
}

class Typing : public engine::component_of<Typing> {
public:
    static constexpr double clear_after = 4; // seconds of game time

    std::string message = "Hello World";
    engine::handle<engine::ui_text> textComp;
    float startdelay = 2;     // seconds
    float typingDelay = 0.01f; // seconds per letter

    void on_create() override;
    void on_first_frame() override {}

    void Typer(std::string Message, float StartDelay);
    engine::routine TypeIn();
    engine::routine TypeOff();
    engine::routine clearText();

private:
    void show(std::size_t letters);
    std::vector<engine::routine_handle> clear_runs_; // the clears waiting
};
