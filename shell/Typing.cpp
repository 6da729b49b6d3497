/*
 * Types a message by setting the text to a longer prefix at each step, in routines that wait
 * between steps. Typer stores the message and starts TypeIn, which starts clearText after the last
 * letter. The message is shared by all runs, so a second Typer also changes what a run still
 * typing shows.
 */
#include "shell/Typing.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_text.h"
#include "shell/letters.h"

void Typing::on_create() {
    if (engine::ui_text* t = object().get_component<engine::ui_text>()) textComp = *t;
}

void Typing::Typer(std::string Message, float StartDelay) {
    message = std::move(Message);
    startdelay = StartDelay;
    start_routine(TypeIn());
}

void Typing::show(std::size_t n) {
    if (engine::ui_text* t = textComp.get()) t->set_text(std::string(letters::first(message, n)));
}

engine::routine Typing::TypeIn() {
    co_await engine::wait_seconds{startdelay};
    const std::size_t n = letters::count(message);
    // One step more than there are letters: "Hi" shows nothing, then "H", then "Hi".
    for (std::size_t i = 0; i <= n; ++i) {
        show(i);
        co_await engine::wait_seconds{typingDelay};
    }
    clear_runs_.push_back(start_routine(clearText()));
}

engine::routine Typing::TypeOff() {
    // The test compares before it decrements, so two letters give 2, 1, 0 and the unsigned index
    // never enters the body wrapped.
    for (std::size_t i = letters::count(message) + 1; i-- > 0;) {
        show(i);
        co_await engine::wait_seconds{typingDelay};
    }
}

engine::routine Typing::clearText() {
    co_await engine::wait_seconds{clear_after};
    if (engine::transform* parent = transform().parent()) parent->object().set_active(false);
    if (engine::ui_text* t = textComp.get()) t->set_text("");
    // This run among them: stopping itself from inside is safe, and it is its last statement.
    for (const engine::routine_handle run : std::exchange(clear_runs_, {})) stop_routine(run);
}
