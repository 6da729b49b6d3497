#pragma once
// The one registry of process-wide statics, so that every run of the app (and every test that asks) starts as a
// fresh process would. Each layer resets its own: the engine's (the audio listener, the render settings, the
// random source) are built in here; the layers above register theirs, once, when first used or when their host
// starts. The run context resets them all at its start and its end.
namespace engine::statics {

using reset_fn = void (*)();

// Registering the same function twice keeps one entry.
void register_reset(reset_fn fn);
// The engine's own resets, then the registered ones in registration order. A reset may register another, which
// runs from the next reset on.
void reset_all();

} // namespace engine::statics
