#pragma once
// On an object the player steers instead of the hunter (a vehicle, a helicopter, an animal): while it is active
// it keeps, on switching on and in every frame, only the first-person UI manager's control set of its kind shown
// (camera and canvas of the row named "Vehicle", "Helicopter" or "Animal"; every other row off, so a registry
// without that row ends with every row off). For a helicopter the helicopter camera follows this object. `None`
// changes nothing. With several such objects active, the one updated last wins. Without the UI manager nothing
// happens.
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"

class ControlSwitchScript : public engine::component_of<ControlSwitchScript> {
public:
    enum class Controls : std::int32_t { None = 0, Vehicle = 1, Helicopter = 2, Animal = 3 };

    static constexpr std::string_view VehicleRow = "Vehicle";
    static constexpr std::string_view HelicopterRow = "Helicopter";
    static constexpr std::string_view AnimalRow = "Animal";

    Controls CurrentControl = Controls::None;

    void on_activate() override { CameraSwutch(); }
    void on_frame() override { CameraSwutchV2(); }

    void CameraSwutch();
    void CameraSwutchV2() { CameraSwutch(); }

    // The control set a kind selects; empty for None.
    static std::string_view row_name(Controls kind);
};
