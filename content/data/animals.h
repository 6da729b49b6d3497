#pragma once
// The animals of the hunting levels, one row each: how it hunts and is hunted, its body and its clips. Its place in
// the table is its number on the hunting HUD (the level's animal image; the game's UiManager::LevelAnimal names the
// first thirteen), so a new animal is one row at the end. The hunting levels name their animal by its name
// (content/data/hunts.h) and every scene part reads its row from here: the herd, its animator, the HUD's images.
//
// Predators notice a hunter within `notice` metres and run at him; grazers only defend themselves at close range.
// A prowler's loop ranges out toward the hunters' camp, so a hunter who waits is found.
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/math/vec3.h"

namespace content {

struct animal_clips {
    float stride; // seconds of one walk cycle
    float attack; // seconds of the attack clip; the strike lands at 45 % of it
    float hit;    // seconds of the flinch
};

struct animal {
    std::string_view name;        // in the herd's object names and the HUD image's, "AnimalImage_<name>"
    std::string_view plural;      // in the level's texts
    std::string_view death_sound; // a clip of the sound player
    bool prowls;                  // its loop ranges out toward the camp
    int health;
    float walk, run;   // m/s
    float notice;      // metres: the attack radius, at which it turns on the hunter
    float reach;       // metres: the attack threshold
    int bite;          // damage of one strike
    float cooldown;    // seconds between strikes
    engine::vec3 body; // collider size: width, height, length, metres
    animal_clips clips;
};

// clang-format off
inline constexpr auto animals = std::to_array<animal>({
    {.name = "Lion", .plural = "Lions", .death_sound = "Lion", .prowls = true, .health = 120, .walk = 2.5f, .run = 7.0f,
     .notice = 22, .reach = 3, .bite = 10, .cooldown = 1.5f, .body = {1.1f, 1.5f, 2.2f},
     .clips = {.stride = 1.0f, .attack = 1.2f, .hit = 0.4f}},
    {.name = "Elephant", .plural = "Elephants", .death_sound = "Elephant", .prowls = true, .health = 320, .walk = 1.8f, .run = 5.0f,
     .notice = 16, .reach = 4, .bite = 22, .cooldown = 2.5f, .body = {2.4f, 3.0f, 4.5f},
     .clips = {.stride = 1.6f, .attack = 1.6f, .hit = 0.5f}},
    {.name = "Cow", .plural = "Cows", .death_sound = "Hit", .prowls = false, .health = 90, .walk = 1.4f, .run = 4.0f,
     .notice = 2, .reach = 2.5f, .bite = 5, .cooldown = 2.0f, .body = {0.9f, 1.4f, 2.2f},
     .clips = {.stride = 1.2f, .attack = 1.0f, .hit = 0.4f}},
    {.name = "Hippo", .plural = "Hippos", .death_sound = "Rhino", .prowls = true, .health = 260, .walk = 1.5f, .run = 5.5f,
     .notice = 14, .reach = 3, .bite = 18, .cooldown = 2.2f, .body = {1.6f, 1.5f, 3.5f},
     .clips = {.stride = 1.4f, .attack = 1.3f, .hit = 0.5f}},
    {.name = "Wolf", .plural = "Wolves", .death_sound = "Lion", .prowls = true, .health = 80, .walk = 3.0f, .run = 8.0f,
     .notice = 24, .reach = 2.5f, .bite = 8, .cooldown = 1.2f, .body = {0.6f, 0.8f, 1.4f},
     .clips = {.stride = 0.8f, .attack = 0.9f, .hit = 0.3f}},
    {.name = "Goat", .plural = "Goats", .death_sound = "Hit", .prowls = false, .health = 60, .walk = 2.0f, .run = 5.0f,
     .notice = 2, .reach = 2, .bite = 4, .cooldown = 1.8f, .body = {0.5f, 0.8f, 1.1f},
     .clips = {.stride = 0.8f, .attack = 0.9f, .hit = 0.3f}},
    {.name = "Bear", .plural = "Bears", .death_sound = "Rhino", .prowls = true, .health = 220, .walk = 2.0f, .run = 6.0f,
     .notice = 18, .reach = 3, .bite = 15, .cooldown = 2.0f, .body = {1.2f, 1.4f, 2.2f},
     .clips = {.stride = 1.2f, .attack = 1.3f, .hit = 0.5f}},
    {.name = "Pig", .plural = "Pigs", .death_sound = "Hit", .prowls = false, .health = 60, .walk = 2.0f, .run = 5.0f,
     .notice = 2, .reach = 2, .bite = 5, .cooldown = 1.8f, .body = {0.6f, 0.7f, 1.3f},
     .clips = {.stride = 0.8f, .attack = 0.9f, .hit = 0.3f}},
    {.name = "Ostrich", .plural = "Ostriches", .death_sound = "Hit", .prowls = false, .health = 60, .walk = 3.0f, .run = 9.0f,
     .notice = 2, .reach = 2.5f, .bite = 6, .cooldown = 1.5f, .body = {0.8f, 2.2f, 1.2f},
     .clips = {.stride = 0.7f, .attack = 0.8f, .hit = 0.3f}},
    {.name = "Rhino", .plural = "Rhinos", .death_sound = "Rhino", .prowls = true, .health = 300, .walk = 2.0f, .run = 6.5f,
     .notice = 18, .reach = 3.5f, .bite = 22, .cooldown = 2.5f, .body = {1.5f, 1.7f, 3.8f},
     .clips = {.stride = 1.4f, .attack = 1.4f, .hit = 0.5f}},
    {.name = "Tiger", .plural = "Tigers", .death_sound = "Lion", .prowls = true, .health = 130, .walk = 2.5f, .run = 7.5f,
     .notice = 24, .reach = 3, .bite = 12, .cooldown = 1.5f, .body = {1.0f, 1.1f, 2.3f},
     .clips = {.stride = 1.0f, .attack = 1.1f, .hit = 0.4f}},
    {.name = "Deer", .plural = "Deer", .death_sound = "Hit", .prowls = false, .health = 50, .walk = 2.5f, .run = 9.0f,
     .notice = 2, .reach = 2, .bite = 3, .cooldown = 2.0f, .body = {0.6f, 1.3f, 1.6f},
     .clips = {.stride = 0.9f, .attack = 0.9f, .hit = 0.3f}},
    {.name = "Crocodile", .plural = "Crocodiles", .death_sound = "Croco", .prowls = true, .health = 200, .walk = 1.0f, .run = 4.0f,
     .notice = 12, .reach = 3, .bite = 16, .cooldown = 2.2f, .body = {0.9f, 0.6f, 3.5f},
     .clips = {.stride = 1.4f, .attack = 1.3f, .hit = 0.5f}},
});
// clang-format on

// The animal's number (its row), or -1 when no row has that name.
constexpr int animal_number(std::string_view name) {
    for (std::size_t i = 0; i < animals.size(); ++i)
        if (animals[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace content
