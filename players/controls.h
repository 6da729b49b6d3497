#pragma once
// The on-screen controls the built-in players use, as a player's thumbs would: each name is the one the code that
// reads the control declares, so a player presses exactly what the game listens to.
#include <string_view>

#include "framework/characters/camera/camera_control.h"
#include "framework/core/input/inc.h"
#include "framework/weapons/shooting/weapon_shooting_system.h"
#include "services/car_controller.h"

namespace players::controls {

// Driving: the vehicle package's car controller.
inline constexpr std::string_view throttle = services::car_controller::throttle_axis;
inline constexpr std::string_view steering = services::car_controller::steering_axis;

// Walking and looking: the first-person controller and its camera.
inline constexpr std::string_view walk = TarvikFPSRuntime::INC::CharVertical;
inline constexpr std::string_view strafe = TarvikFPSRuntime::INC::CharHorizontal;
inline constexpr std::string_view look_x = TarvikFPSRuntime::CameraControl::LookXAxis;
inline constexpr std::string_view look_y = TarvikFPSRuntime::CameraControl::LookYAxis;

// The gun: the trigger (held) and the reload button (pressed).
inline constexpr std::string_view shoot = TarvikFPSRuntime::WeaponShootingSystem::ShootButton;
inline constexpr std::string_view reload = TarvikFPSRuntime::INC::Reload;

} // namespace players::controls
