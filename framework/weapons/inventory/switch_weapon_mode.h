#pragma once
// Which selection inputs the inventory reads every frame.
namespace TarvikFPSRuntime {

enum class SwitchWeaponMode : int { Disabled = 0, Keyboard = 1, MouseWheel = 2, Both = -1 };

} // namespace TarvikFPSRuntime
