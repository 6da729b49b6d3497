#pragma once
// The first-person play scene's modes, by "PP_CurrentMode": the beast hunt in its forest, desert and snow (0, 1, 2),
// the jungle hunt in its forest, desert and snow (3, 4, 5), and the jeep (6, the number the menu's picker of vehicle
// modes gives it). A hunt is its hunting levels, one row each, and its bird of prey; it plays the same levels in its
// three environments, each on its own ground and under its own sky, and the mode-prefixed level keys keep each
// environment's progress apart. A new hunting level is one row of its hunt's table. The play scene builds a level
// per row (once per hunt: its environments share them) and a level row, a ground and a sky per mode, the menu a
// level button per row and an environment button per mode, and the scene catalog counts them.
//
// A hunting level: the animal of its herd (a name of content/data/animals.h), the animals to hunt, its time, its
// hunting zones (opened one by one by the level's events) and the centre of its hunting ground, metres from the
// camp. The herds grow and the time shrinks level by level.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "content/data/animals.h"
#include "shell/hunt_modes.h"

namespace content {

struct hunt_level {
    std::string_view animal; // the herd's animal: a name of the animals table
    int herd;                // animals to hunt
    float seconds;           // level time
    int sub_levels;          // hunting zones switched on by the level's events
    float x, z;              // centre of the hunting ground
    std::string_view story;  // the opening cut-scene's subtitle
};

// The bird of prey that joins the larger hunts.
struct bird_kind {
    std::string_view name;
    int health;
    float speed, dive;   // m/s
    float notice, reach; // metres: attack radius and attack threshold
    float area;          // metres: the strike's reach once it attacks
    int claw;            // damage of one strike
};

// Vultures over the savanna, eagles over the jungle.
inline constexpr bird_kind vulture{
    .name = "Vulture", .health = 60, .speed = 5, .dive = 7, .notice = 20, .reach = 6.5f, .area = 7, .claw = 6};
inline constexpr bird_kind eagle{
    .name = "Eagle", .health = 50, .speed = 6, .dive = 8, .notice = 22, .reach = 6.5f, .area = 7, .claw = 5};

// The beast hunt: big game on the plains and by the river.
inline constexpr auto beast_hunt = std::to_array<hunt_level>({
    {.animal = "Lion", .herd = 1, .seconds = 150, .sub_levels = 1, .x = -80, .z = 120,
     .story = "A lion has been taking cattle by the river"},
    {.animal = "Wolf", .herd = 2, .seconds = 150, .sub_levels = 1, .x = -40, .z = 140,
     .story = "Wolves howl on the northern ridge"},
    {.animal = "Bear", .herd = 2, .seconds = 165, .sub_levels = 2, .x = 0, .z = 150,
     .story = "Two bears raid the fishing camp"},
    {.animal = "Tiger", .herd = 2, .seconds = 165, .sub_levels = 2, .x = 40, .z = 140,
     .story = "Tigers stalk the tall grass"},
    {.animal = "Rhino", .herd = 3, .seconds = 180, .sub_levels = 2, .x = 80, .z = 120,
     .story = "A rhino herd tramples the fields"},
    {.animal = "Elephant", .herd = 3, .seconds = 180, .sub_levels = 2, .x = 100, .z = 80,
     .story = "Elephants break into the orchards"},
    {.animal = "Hippo", .herd = 3, .seconds = 195, .sub_levels = 3, .x = 110, .z = 40,
     .story = "Hippos guard the river crossing"},
    {.animal = "Crocodile", .herd = 4, .seconds = 195, .sub_levels = 3, .x = 100, .z = 0,
     .story = "Crocodiles lurk in the shallows"},
    {.animal = "Lion", .herd = 4, .seconds = 210, .sub_levels = 3, .x = 80, .z = -40,
     .story = "The old lion is back with his pride"},
    {.animal = "Tiger", .herd = 5, .seconds = 210, .sub_levels = 3, .x = 40, .z = -60,
     .story = "The tigers have grown bold near the camp"},
});

// The jungle hunt: smaller, quicker animals among the trees.
inline constexpr auto jungle_hunt = std::to_array<hunt_level>({
    {.animal = "Deer", .herd = 1, .seconds = 120, .sub_levels = 1, .x = -100, .z = -120,
     .story = "A deer wanders at the forest edge"},
    {.animal = "Goat", .herd = 2, .seconds = 120, .sub_levels = 1, .x = -60, .z = -140,
     .story = "Wild goats run along the cliffs"},
    {.animal = "Pig", .herd = 2, .seconds = 135, .sub_levels = 2, .x = -20, .z = -150,
     .story = "Boars dig up the jungle paths"},
    {.animal = "Ostrich", .herd = 2, .seconds = 135, .sub_levels = 2, .x = 20, .z = -150,
     .story = "Ostriches race through the clearing"},
    {.animal = "Cow", .herd = 3, .seconds = 150, .sub_levels = 2, .x = 60, .z = -140,
     .story = "Wild cattle graze by the ruins"},
    {.animal = "Deer", .herd = 3, .seconds = 150, .sub_levels = 2, .x = 100, .z = -120,
     .story = "Deer gather at the salt lick"},
    {.animal = "Wolf", .herd = 3, .seconds = 165, .sub_levels = 3, .x = 130, .z = -90,
     .story = "Wolves hunt in the deep forest"},
    {.animal = "Bear", .herd = 4, .seconds = 165, .sub_levels = 3, .x = 140, .z = -50,
     .story = "Bears prowl around the waterfall"},
    {.animal = "Crocodile", .herd = 4, .seconds = 180, .sub_levels = 3, .x = 130, .z = -10,
     .story = "Crocodiles fill the jungle river"},
    {.animal = "Tiger", .herd = 5, .seconds = 180, .sub_levels = 3, .x = 110, .z = 30,
     .story = "Tigers rule the heart of the jungle"},
});

// The jeep's park sensor wins levels 0 to 9 only (one park on 1, 3 and 7, two on the others).
inline constexpr int jeep_levels = 10;
inline constexpr float jeep_level_seconds = 240;

// A hunt: the name of its group in the menu and of its level objects, its levels and its bird.
struct hunt {
    std::string_view name;
    std::span<const hunt_level> levels;
    const bird_kind* bird;
};
inline constexpr hunt beast{.name = "Beast", .levels = beast_hunt, .bird = &vulture};
inline constexpr hunt jungle{.name = "Jungle", .levels = jungle_hunt, .bird = &eagle};
inline constexpr std::array<const hunt*, 2> all_hunts{&beast, &jungle};

// A hunt's environments, in the order of their modes and of the menu's buttons; the first is always open.
inline constexpr std::array<std::string_view, 3> environments{"Forest", "Desert", "Snow"};

struct first_person_mode {
    std::string_view name;                 // level objects "<name>Level_<l>", the menu's group, the controller's row
    std::string_view environment = {};     // one of environments; empty: the jeep
    std::string_view ground, sky;          // materials of the ground and the sky box
    int levels;                            // the mode's levels
    std::span<const hunt_level> hunt = {}; // its hunting levels (none: the jeep, on the car modes' city)
    const bird_kind* bird = nullptr;       // the bird of the larger hunts
};

// A hunt played in one of its environments, on that environment's ground and under its sky.
constexpr first_person_mode hunt_in(const hunt& h, std::string_view environment, std::string_view ground,
                                    std::string_view sky) {
    return {.name = h.name,
            .environment = environment,
            .ground = ground,
            .sky = sky,
            .levels = static_cast<int>(h.levels.size()),
            .hunt = h.levels,
            .bird = h.bird};
}

// By mode number.
inline constexpr std::array<first_person_mode, 7> first_person_modes{{
    hunt_in(beast, "Forest", "Savanna Grass", "Savanna Sky"),
    hunt_in(beast, "Desert", "Desert Sand", "Desert Sky"),
    hunt_in(beast, "Snow", "Tundra Snow", "Tundra Sky"),
    hunt_in(jungle, "Forest", "Jungle Floor", "Jungle Canopy Sky"),
    hunt_in(jungle, "Desert", "Jungle Red Earth", "Jungle Dust Sky"),
    hunt_in(jungle, "Snow", "Jungle Highland Snow", "Jungle Highland Sky"),
    {.name = "Jeep", .ground = "City Asphalt", .sky = "City Day Sky", .levels = jeep_levels},
}};

// The mode of a hunt in an environment; -1 when there is none.
constexpr int hunt_mode(std::string_view hunt_name, std::string_view environment) {
    for (std::size_t m = 0; m < first_person_modes.size(); ++m)
        if (first_person_modes[m].name == hunt_name && first_person_modes[m].environment == environment)
            return static_cast<int>(m);
    return -1;
}

// The forest modes of both hunts, and the jeep.
inline constexpr int beast_mode = hunt_mode(beast.name, environments[0]);
inline constexpr int jungle_mode = hunt_mode(jungle.name, environments[0]);
inline constexpr int jeep_mode = static_cast<int>(first_person_modes.size()) - 1;
// The rows follow the stored numbering (shell/hunt_modes.h): each row's hunt is its mode's.
constexpr bool rows_follow_the_stored_modes() {
    for (std::size_t m = 0; m < first_person_modes.size(); ++m) {
        const hunt_modes::hunt h = hunt_modes::hunt_of(static_cast<int>(m));
        const std::string_view name = first_person_modes[m].name;
        if (name != (h == hunt_modes::hunt::beast    ? beast.name
                     : h == hunt_modes::hunt::jungle ? jungle.name
                                                     : std::string_view("Jeep")))
            return false;
        if (h != hunt_modes::hunt::none &&
            first_person_modes[m].environment != environments[static_cast<std::size_t>(m) % environments.size()])
            return false;
    }
    return true;
}
static_assert(rows_follow_the_stored_modes());
static_assert(beast_mode == hunt_modes::first_beast && jungle_mode == hunt_modes::first_jungle);
static_assert(environments.size() == hunt_modes::environments);

constexpr std::span<const hunt_level> beast_levels() { return beast_hunt; }
constexpr std::span<const hunt_level> jungle_levels() { return jungle_hunt; }

// Every hunting level names an animal of the table (the herd takes its row by that name).
static_assert(std::ranges::all_of(beast_hunt, [](const hunt_level& l) { return animal_number(l.animal) >= 0; }));
static_assert(std::ranges::all_of(jungle_hunt, [](const hunt_level& l) { return animal_number(l.animal) >= 0; }));

} // namespace content
