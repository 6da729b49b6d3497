/*
 * Runs each activation as a coroutine that waits, then raises on_end.
 */
#include "content/glue/splash_clip.h"

void splash_clip::on_activate() { start_routine(play()); }

engine::routine splash_clip::play() {
    co_await engine::wait_seconds{length};
    on_end.invoke();
}
