#pragma once
// The framework's statics (each service type's singleton state, AInput's binding, the layer-name constants)
// register their reset when first used, also with the engine's run context, so every run of the app (and a test
// that calls ResetFrameworkStaticsForTests) starts as a fresh one would.
namespace TarvikFPSRuntime {

using StaticsReset = void (*)();

void RegisterStaticsReset(StaticsReset reset);
void ResetFrameworkStaticsForTests();

} // namespace TarvikFPSRuntime
