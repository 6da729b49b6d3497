#pragma once
// Test support: the framework's statics (each service type's singleton state, AInput's binding, the layer-name
// constants) register their reset when first used, so a test can start as a fresh run would. The game never calls
// ResetFrameworkStaticsForTests.
namespace TarvikFPSRuntime {

using StaticsReset = void (*)();

void RegisterStaticsReset(StaticsReset reset);
void ResetFrameworkStaticsForTests();

} // namespace TarvikFPSRuntime
