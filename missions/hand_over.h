#pragma once
// The park sensors' hand-over ("NextCarSelection"), one second after each park: the parked vehicle is finished
// and control goes to the level's next vehicle. The rows are data; run_hand_over carries them out on a
// controller's arrays. Entries the scene lacks are logged and that step is skipped.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "missions/levelobjects.h"
#include "missions/transport_setup.h"
#include "services/car_controller.h"

namespace hand_over {

inline constexpr int none = -1;
inline constexpr std::size_t marker_child = 7; // marker inside the vehicle models

struct row {
    int finish = none;               // park point off, log line, its vehicle's sensor disabled
    bool marker = false;             // the finished vehicle's marker child 7 off too
    bool stop_finished_car = false;  // the finished vehicle's car controller disabled (level 0)
    int select = none;               // vehicle handed control: selection, park point on, sensor enabled
    bool enable_selected_car = true; // ... and its car controller enabled (not on level 0)
    bool parent_child_0 = false;     // the sensor's parent's child 0 on (level 1)
    bool plank_swap = false;         // levelobjects: plank1 off, plank2 on
};

// Jeep, formula, limousine and monster truck (the last three use levels 0..9; the jeep's level is a scene value
// and goes on to 19).
inline constexpr std::array<row, 20> car_rows = {{
    {0, true, true, 1, false, false, true},  // 0
    {1, false, false, 2, true, true, false}, // 1
    {},                                      // 2: the second park comes from the scene's own set-up
    {4, false, false, 5},                    // 3
    {6, true, false, 7},                     // 4
    {8, true, false, 9},                     // 5
    {10, true, false, 11},                   // 6
    {10, false, false, 11},                  // 7
    {12, true, false, 13},                   // 8 (monster truck: no marker)
    {14, false, false, 15},                  // 9
    {15, true, false, 16},                   // 10
    {17, false, false, 18},                  // 11
    {19, true, false, 20},                   // 12
    {21, true, false, 22},                   // 13
    {22, false, false, 23},                  // 14
    {24, true, false, 25},                   // 15
    {25, false, false, 26},                  // 16
    {27, true, false, 28},                   // 17
    {28, false, false, 29},                  // 18
    {29, true, false, 30},                   // 19
}};

inline constexpr int last_transport_level = 9; // formula, limousine, monster truck, quad bike

// The row of a car mode for the level, or an empty row outside the table (last_level bounds it per mode).
constexpr row car_row(int level, int last_level) {
    if (level < 0 || level > last_level || level >= static_cast<int>(car_rows.size())) return {};
    return car_rows[static_cast<std::size_t>(level)];
}

// The monster truck keeps vehicle 12's marker on level 8.
constexpr row monster_row(int level) {
    row r = car_row(level, last_transport_level);
    if (level == 8) r.marker = false;
    return r;
}

// The quad bike has a hand-over on level 2 (vehicle 3 to 4, with the plank swap).
constexpr row quad_row(int level) {
    if (level == 2) return {3, true, false, 4, true, false, true};
    return car_row(level, last_transport_level);
}

using selection = std::function<void(int)>;

inline constexpr std::string_view endpoint_line = "instacne endpoint";

// Carries the row out. Sensor is the mode's park-sensor type, found in the vehicles (inactive ones too).
template <class Sensor>
void run(const row& r, const transport_setup::object_list& park_points, const transport_setup::object_list& vehicles,
         engine::scene_object& sensor_object, const selection& select, std::string_view owner) {
    const std::string who(owner);
    if (r.finish != none) {
        if (engine::scene_object* point = transport_setup::entry(park_points, r.finish, who + " park points")) {
            point->set_active(false);
            engine::log::info(std::string(endpoint_line) + point->name());
        }
        if (engine::scene_object* v = transport_setup::entry(vehicles, r.finish, who + " vehicles")) {
            if (auto* s = v->get_component_in_children<Sensor>(true)) s->set_enabled(false);
            if (r.marker) {
                if (engine::scene_object* m = v->child(marker_child))
                    m->set_active(false);
                else
                    engine::log::warning(who + ": vehicle " + std::to_string(r.finish) + " has no marker child");
            }
            if (r.stop_finished_car)
                if (auto* car = v->get_component<services::car_controller>()) car->set_enabled(false);
        }
    }
    if (r.parent_child_0) {
        engine::scene_object* parent = sensor_object.parent();
        if (engine::scene_object* c = parent != nullptr ? parent->child(0) : nullptr)
            c->set_active(true);
        else
            engine::log::warning(who + ": the sensor's parent has no child 0");
    }
    if (r.select != none) {
        select(r.select);
        if (engine::scene_object* point = transport_setup::entry(park_points, r.select, who + " park points"))
            point->set_active(true);
        if (engine::scene_object* v = transport_setup::entry(vehicles, r.select, who + " vehicles")) {
            if (auto* s = v->get_component_in_children<Sensor>(true)) s->set_enabled(true);
            if (r.enable_selected_car)
                if (auto* car = v->get_component<services::car_controller>()) car->set_enabled(true);
        }
    }
    if (r.plank_swap)
        if (levelobjects* planks = levelobjects::instance.get()) {
            if (engine::scene_object* p1 = planks->plank1.get()) p1->set_active(false);
            if (engine::scene_object* p2 = planks->plank2.get()) p2->set_active(true);
        }
}

} // namespace hand_over
