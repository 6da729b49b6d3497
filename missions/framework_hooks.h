#pragma once
// The game's answers to the framework's hook table (framework/core/game_hooks.h), all in one place: each reads the
// game's singletons as the framework's Parts ask, and does nothing (or answers the stored default) while the
// singleton it needs is absent. The host fills the table at the start of every run; the run context clears it.
namespace framework_hooks {

void fill();

} // namespace framework_hooks
