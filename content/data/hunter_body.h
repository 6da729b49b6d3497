#pragma once
// The hunter's body, one row per bone: a 1.8 m man of 78 kg standing on the player's feet. Each bone is a box with
// a rigid body, joined to the bone it hangs from; the hips are the root. Positions are of the bone's centre above
// the feet (x to the right, z ahead), sizes its box, metres; masses kg. The ragdolls' limits and the body's feel:
// the body goes limp from a fall or a hit of 10 m/s, lies 1.5 s at least, and a dead body lies where it fell.
#include <array>
#include <string_view>

#include "engine/anim/humanoid.h"
#include "engine/math/vec3.h"

namespace content {

struct body_bone {
    std::string_view name;   // the bone object; "Hips" is the root
    std::string_view parent; // the bone it hangs from and is joined to ("" for the root)
    engine::human_bone bone; // its place in the humanoid map
    engine::vec3 at;         // centre, metres above the feet
    engine::vec3 size;       // box, metres
    float mass;              // kg
    float swing;             // degrees each way the joint lets it swing
};

// clang-format off
inline constexpr auto hunter_bones = std::to_array<body_bone>({
    {.name = "Hips", .parent = "", .bone = engine::human_bone::hips, .at = {0, 1.0f, 0}, .size = {0.34f, 0.2f, 0.22f}, .mass = 14, .swing = 0},
    {.name = "Spine", .parent = "Hips", .bone = engine::human_bone::spine, .at = {0, 1.2f, 0}, .size = {0.32f, 0.2f, 0.2f}, .mass = 10, .swing = 25},
    {.name = "Chest", .parent = "Spine", .bone = engine::human_bone::chest, .at = {0, 1.42f, 0}, .size = {0.4f, 0.24f, 0.24f}, .mass = 14, .swing = 20},
    {.name = "Head", .parent = "Chest", .bone = engine::human_bone::head, .at = {0, 1.68f, 0}, .size = {0.2f, 0.24f, 0.22f}, .mass = 5, .swing = 40},
    {.name = "LeftUpperArm", .parent = "Chest", .bone = engine::human_bone::left_upper_arm, .at = {-0.34f, 1.45f, 0}, .size = {0.28f, 0.1f, 0.1f}, .mass = 2.5f, .swing = 80},
    {.name = "LeftLowerArm", .parent = "LeftUpperArm", .bone = engine::human_bone::left_lower_arm, .at = {-0.6f, 1.45f, 0}, .size = {0.26f, 0.08f, 0.08f}, .mass = 1.8f, .swing = 70},
    {.name = "RightUpperArm", .parent = "Chest", .bone = engine::human_bone::right_upper_arm, .at = {0.34f, 1.45f, 0}, .size = {0.28f, 0.1f, 0.1f}, .mass = 2.5f, .swing = 80},
    {.name = "RightLowerArm", .parent = "RightUpperArm", .bone = engine::human_bone::right_lower_arm, .at = {0.6f, 1.45f, 0}, .size = {0.26f, 0.08f, 0.08f}, .mass = 1.8f, .swing = 70},
    {.name = "LeftUpperLeg", .parent = "Hips", .bone = engine::human_bone::left_upper_leg, .at = {-0.1f, 0.7f, 0}, .size = {0.14f, 0.42f, 0.14f}, .mass = 8, .swing = 60},
    {.name = "LeftLowerLeg", .parent = "LeftUpperLeg", .bone = engine::human_bone::left_lower_leg, .at = {-0.1f, 0.26f, 0}, .size = {0.11f, 0.44f, 0.11f}, .mass = 4.2f, .swing = 60},
    {.name = "RightUpperLeg", .parent = "Hips", .bone = engine::human_bone::right_upper_leg, .at = {0.1f, 0.7f, 0}, .size = {0.14f, 0.42f, 0.14f}, .mass = 8, .swing = 60},
    {.name = "RightLowerLeg", .parent = "RightUpperLeg", .bone = engine::human_bone::right_lower_leg, .at = {0.1f, 0.26f, 0}, .size = {0.11f, 0.44f, 0.11f}, .mass = 4.2f, .swing = 60},
});
// clang-format on

// The feet the body's IK puts on the ground: points without bodies of their own, at the soles' middle, riding
// on the lower legs.
struct body_marker {
    std::string_view name;
    std::string_view parent;
    engine::human_bone bone;
    engine::vec3 at; // metres above the feet
};
inline constexpr auto hunter_feet = std::to_array<body_marker>({
    {.name = "LeftFoot", .parent = "LeftLowerLeg", .bone = engine::human_bone::left_foot, .at = {-0.1f, 0.06f, 0.05f}},
    {.name = "RightFoot",
     .parent = "RightLowerLeg",
     .bone = engine::human_bone::right_foot,
     .at = {0.1f, 0.06f, 0.05f}},
});

// The meshes drawn of the hunter: the full body's, seen from outside (layer "Remote Body" while he plays, so the
// first-person camera does not draw them), and the first person's arms with the guns.
inline constexpr auto hunter_body_meshes = std::to_array<std::string_view>({"HunterBodyMesh", "HunterHeadMesh"});
inline constexpr std::string_view hunter_arms_mesh = "HunterArmsMesh";

struct hunter_ragdoll_tuning {
    float limp_speed;   // m/s of a fall or a hit that throws him limp
    float stand_delay;  // seconds he lies at least
    float orbit_height; // metres the death camera's pivot stands above the hips
    float orbit_distance;
};
inline constexpr hunter_ragdoll_tuning hunter_ragdoll{
    .limp_speed = 10, .stand_delay = 1.5f, .orbit_height = 0.6f, .orbit_distance = 3};

} // namespace content
