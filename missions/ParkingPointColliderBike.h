#pragma once
// Park-point sensor of a motorbike-mode vehicle (motorbike or car). Each frame it looks 3 units straight down for
// a collider tagged "ParkPoint"; on one it stops its vehicle's body, counts it in StaticVariable::count, hands
// control to the level's next vehicle 1 s later ("NextCarSelection") and, when the level's number of parks is
// reached, writes the mode's progress keys and calls UiManagerBike::SuccessPannel 5 s later ("successFunction").
#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"

// The motorbike sensor's hand-over one second after a park, by level.
namespace bike_hand_over {

inline constexpr int none = -1;
struct row {
    int finish = none;                // park point off, its vehicle's sensor disabled
    bool finish_light_off = false;    // ... and that vehicle's light off
    bool finish_flashing_off = false; // ... and its flashing lights off
    int select = none;                // vehicle selection, park point on, sensor enabled
    bool enable_selected_car = false; // ... and the selected vehicle's car controller enabled
    bool selected_light_on = false;   // the selected vehicle's light on
    bool bike_view = false;           // motorbike camera onto the selected vehicle, camera switch, parking image hidden
    bool hide_parking_image = false;
};

inline constexpr std::array<row, 10> rows = {{
    {0, true, true, 1, false, true, true, false},          // 0
    {1, false, false, 2, true, false, false, false},       // 1
    {none, false, false, none, false, false, false, true}, // 2: the second park comes from the scene
    {4, false, false, 5, false, false, false, false},      // 3
    {6, true, true, 7, false, true, true, false},          // 4
    {8, true, false, 9, false, true, true, false},         // 5
    {},                                                    // 6: the second park comes from the scene
    {11, false, false, 12, true, false, false, false},     // 7
    {13, false, false, 14, true, false, false, false},     // 8
    {15, true, false, 16, false, true, true, false},       // 9
}};

// The row of a level; an empty row outside 0..9.
constexpr row for_level(int level) {
    if (level < 0 || level >= static_cast<int>(rows.size())) return {};
    return rows[static_cast<std::size_t>(level)];
}

} // namespace bike_hand_over

class ParkingPointColliderBike : public engine::component_of<ParkingPointColliderBike> {
public:
    bool bikesuccess = false;    // the success entry has been called
    bool SetValueStatic = false; // at creation, overwrite the shared count with Value
    int Value = 0;
    bool WaitForEndCutScene = false;                          // hold the park until EndCutScene
    engine::handle<engine::scene_object> CutScene;            // may be empty
    static engine::handle<ParkingPointColliderBike> instance; // the last sensor created
    bool CanonScene = false;                                  // the cut-scene may still be started; true after creation

    void on_create() override;
    void on_frame() override;

    void EndCutScene();
    void NextCarSelection();
    void successFunction();
    void Set_DeActive_Image();

    const engine::call_table* calls() const override;
};
