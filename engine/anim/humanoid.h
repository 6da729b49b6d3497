#pragma once
// Names of a humanoid body's bones and of the inverse-kinematics goals and hints the animator takes.
#include <cstddef>
#include <cstdint>

namespace engine {

enum class human_bone : std::uint8_t {
    hips,
    spine,
    chest,
    upper_chest,
    neck,
    head,
    left_shoulder,
    right_shoulder,
    left_upper_arm,
    right_upper_arm,
    left_lower_arm,
    right_lower_arm,
    left_hand,
    right_hand,
    left_upper_leg,
    right_upper_leg,
    left_lower_leg,
    right_lower_leg,
    left_foot,
    right_foot,
    left_toes,
    right_toes,
    count
};

enum class ik_goal : std::uint8_t { left_foot, right_foot, left_hand, right_hand, count };

// Hints bend the middle joint of a limb towards a point.
enum class ik_hint : std::uint8_t { left_knee, right_knee, left_elbow, right_elbow, count };

inline constexpr std::size_t human_bone_count = static_cast<std::size_t>(human_bone::count);
inline constexpr std::size_t ik_goal_count = static_cast<std::size_t>(ik_goal::count);
inline constexpr std::size_t ik_hint_count = static_cast<std::size_t>(ik_hint::count);

} // namespace engine
