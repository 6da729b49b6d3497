#pragma once
// The parking courses, a level each, played by both parking modes (each scales them to its vehicle, see
// content/scenes/parking_scene.cpp and content/scenes/bike_parking_scene.cpp). Positions are metres in the frame of the
// start marker: x to the driver's right, z ahead. Spot heading: the way a vehicle faces as it drives into the bay (0
// the start's way, 90 to the right, 180 back toward the start). The levels rise in difficulty, ten at a time:
//   0-9   first drives: spots ahead, then round a turn to the right or left, then round a wall in the way;
//   10-19 spots beside and behind the start: backing up, turning round;
//   20-29 narrow gaps in walls across the course;
//   30-39 barriers and blocks in the way, with turns;
//   40-49 barriers that slide across the way and back.
// A new course is one row at the end: both parking modes and the vehicle menu's carousels take their levels from
// this table.
#include <array>

#include "content/data/parking_course.h"

namespace parking_kit {

inline constexpr fence standard{.half_width = 16, .ahead = 40, .behind = 12};
inline constexpr fence wide{.half_width = 22, .ahead = 40, .behind = 12};
inline constexpr fence deep{.half_width = 16, .ahead = 44, .behind = 26};
inline constexpr fence long_way{.half_width = 16, .ahead = 52, .behind = 12};

// clang-format off
inline constexpr auto parking_courses = std::to_array<course>({
    // 0-9: first drives
    // 0  straight ahead
    {.spot_x = 0, .spot_z = 22, .spot_heading = 0, .bounds = standard, .pieces = {}},
    // 1  a little to the right
    {.spot_x = 5, .spot_z = 24, .spot_heading = 0, .bounds = standard, .pieces = {}},
    // 2  to the left, a barrier on the right
    {.spot_x = -6, .spot_z = 24, .spot_heading = 0, .bounds = standard, .pieces = {barrier(7, 16, 3, 90)}},
    // 3  round to the right
    {.spot_x = 12, .spot_z = 22, .spot_heading = 90, .bounds = standard, .pieces = {}},
    // 4  round to the left
    {.spot_x = -12, .spot_z = 24, .spot_heading = -90, .bounds = standard, .pieces = {}},
    // 5  a wall in the middle
    {.spot_x = 0, .spot_z = 30, .spot_heading = 0, .bounds = standard, .pieces = {wall(0, 14, 8)}},
    // 6  round the wall's left end
    {.spot_x = 9, .spot_z = 30, .spot_heading = 0, .bounds = standard, .pieces = {wall(3, 14, 10)}},
    // 7  left, past a wall
    {.spot_x = -12, .spot_z = 28, .spot_heading = -90, .bounds = standard, .pieces = {wall(-4, 13, 8)}},
    // 8  right, behind a wall
    {.spot_x = 12, .spot_z = 30, .spot_heading = 90, .bounds = standard, .pieces = {wall(5, 19, 8, 90)}},
    // 9  slalom
    {.spot_x = 0, .spot_z = 34, .spot_heading = 0, .bounds = standard, .pieces = {wall(-6, 12, 10), wall(6, 23, 10)}},
    // 10-19: beside and behind the start
    // 10 beside, to the right
    {.spot_x = 11, .spot_z = 0, .spot_heading = 90, .bounds = standard, .pieces = {}},
    // 11 beside, to the left
    {.spot_x = -11, .spot_z = 0, .spot_heading = -90, .bounds = standard, .pieces = {}},
    // 12 straight behind
    {.spot_x = 0, .spot_z = -20, .spot_heading = 180, .bounds = deep, .pieces = {}},
    // 13 behind, to the right
    {.spot_x = 8, .spot_z = -18, .spot_heading = 180, .bounds = deep, .pieces = {}},
    // 14 behind, to the left, past a wall
    {.spot_x = -9, .spot_z = -16, .spot_heading = 180, .bounds = deep, .pieces = {wall(-3, -7, 6)}},
    // 15 turn round to the right
    {.spot_x = 11, .spot_z = 12, .spot_heading = 180, .bounds = standard, .pieces = {}},
    // 16 turn round to the left
    {.spot_x = -11, .spot_z = 10, .spot_heading = 180, .bounds = standard, .pieces = {}},
    // 17 ahead, driven in from beyond
    {.spot_x = 0, .spot_z = 26, .spot_heading = 180, .bounds = standard, .pieces = {}},
    // 18 right, driven in from the right
    {.spot_x = 6, .spot_z = 22, .spot_heading = -90, .bounds = wide, .pieces = {}},
    // 19 left, from the left, past a wall
    {.spot_x = -6, .spot_z = 28, .spot_heading = 90, .bounds = wide, .pieces = {wall(0, 14, 8)}},
    // 20-29: narrow gaps
    // 20 through a gap
    {.spot_x = 0, .spot_z = 28, .spot_heading = 0, .bounds = standard, .pieces = {gap(14, 0, 2.4f)}},
    // 21 a gap on the left
    {.spot_x = 2, .spot_z = 33, .spot_heading = 0, .bounds = standard, .pieces = {gap(12, -8, 2.4f)}},
    // 22 a gap on the right
    {.spot_x = -4, .spot_z = 34, .spot_heading = 0, .bounds = standard, .pieces = {gap(12, 8, 2.2f)}},
    // 23 through a gap, then right
    {.spot_x = 12, .spot_z = 28, .spot_heading = 90, .bounds = {18, 40, 12}, .pieces = {gap(12, 0, 2.2f)}},
    // 24 two gaps
    {.spot_x = 2, .spot_z = 44, .spot_heading = 0, .bounds = long_way, .pieces = {gap(10, -4, 2.0f), gap(28, 4, 2.0f)}},
    // 25 a gap on the right, then left
    {.spot_x = -12, .spot_z = 26, .spot_heading = -90, .bounds = standard, .pieces = {gap(10, 8, 2.2f)}},
    // 26 a gap on the left, then right
    {.spot_x = 10, .spot_z = 32, .spot_heading = 90, .bounds = {18, 40, 12}, .pieces = {gap(16, -10, 2.0f)}},
    // 27 two gaps, wide apart
    {.spot_x = 0, .spot_z = 46, .spot_heading = 0, .bounds = long_way, .pieces = {gap(10, 8, 2.0f), gap(30, -6, 2.0f)}},
    // 28 two narrow gaps
    {.spot_x = 4, .spot_z = 44, .spot_heading = 0, .bounds = long_way, .pieces = {gap(10, 5, 2.0f), gap(28, -5, 2.0f)}},
    // 29 a narrow gap, then right
    {.spot_x = 12, .spot_z = 30, .spot_heading = 90, .bounds = {18, 40, 12}, .pieces = {gap(14, -9, 2.0f)}},
    // 30-39: barriers and blocks in the way
    // 30 a barrier across the way
    {.spot_x = 0, .spot_z = 28, .spot_heading = 0, .bounds = standard, .pieces = {barrier(0, 14, 10)}},
    // 31 a wall, then a barrier
    {.spot_x = 6, .spot_z = 32, .spot_heading = 0, .bounds = standard,
     .pieces = {wall(-2, 12, 12), barrier(8, 22, 6, 90)}},
    // 32 two barriers, staggered
    {.spot_x = 0, .spot_z = 34, .spot_heading = 0, .bounds = standard,
     .pieces = {barrier(-5, 12, 10), barrier(5, 23, 10)}},
    // 33 a gap, then a barrier
    {.spot_x = -4, .spot_z = 34, .spot_heading = 0, .bounds = standard,
     .pieces = {gap(12, -6, 2.0f), barrier(1, 22, 8)}},
    // 34 left, between a wall and a barrier
    {.spot_x = -12, .spot_z = 30, .spot_heading = -90, .bounds = standard,
     .pieces = {wall(3, 14, 10), barrier(-7, 19, 6, 90)}},
    // 35 behind, past a barrier
    {.spot_x = 10, .spot_z = -14, .spot_heading = 180, .bounds = deep, .pieces = {barrier(3, -6, 6, 90)}},
    // 36 turn round under a barrier
    {.spot_x = 12, .spot_z = 14, .spot_heading = 180, .bounds = standard, .pieces = {barrier(6, 22, 6)}},
    // 37 three in the way
    {.spot_x = 0, .spot_z = 36, .spot_heading = 0, .bounds = standard,
     .pieces = {barrier(-6, 12, 8), wall(6, 18, 8), barrier(-4, 26, 8)}},
    // 38 a gap, a barrier, then right
    {.spot_x = 12, .spot_z = 32, .spot_heading = 90, .bounds = {18, 40, 12},
     .pieces = {gap(12, 8, 2.0f), barrier(4, 24, 6, 90)}},
    // 39 a barrier, a gap, then left
    {.spot_x = -10, .spot_z = 34, .spot_heading = -90, .bounds = standard,
     .pieces = {barrier(0, 12, 12), gap(22, 6, 2.0f)}},
    // 40-49: sliding barriers
    // 40 a barrier slides over the gap
    {.spot_x = 0, .spot_z = 28, .spot_heading = 0, .bounds = standard,
     .pieces = {gap(14, 0, 2.4f), slide(-6, 15.5f, 4, 5)}},
    // 41 the same, from the other side
    {.spot_x = 6, .spot_z = 32, .spot_heading = 0, .bounds = standard,
     .pieces = {gap(14, -6, 2.4f), slide(0, 15.5f, 4, -5)}},
    // 42 a long slide across the way
    {.spot_x = 0, .spot_z = 30, .spot_heading = 0, .bounds = standard, .pieces = {slide(-8, 16, 8, 8)}},
    // 43 a slide along the way, then right
    {.spot_x = 12, .spot_z = 26, .spot_heading = 90, .bounds = {18, 40, 12}, .pieces = {slide(4, 20, 5, 6, 90)}},
    // 44 gaps, one guarded
    {.spot_x = 0, .spot_z = 44, .spot_heading = 0, .bounds = long_way,
     .pieces = {gap(10, -5, 2.2f), slide(-11, 11.5f, 4, 5), gap(28, 5, 2.2f)}},
    // 45 a wall, then a slide, then left
    {.spot_x = -12, .spot_z = 28, .spot_heading = -90, .bounds = standard,
     .pieces = {wall(2, 12, 10), slide(-2, 20, 5, -7)}},
    // 46 two slides
    {.spot_x = 0, .spot_z = 36, .spot_heading = 0, .bounds = standard,
     .pieces = {slide(-8, 14, 6, 8), slide(8, 26, 6, -8)}},
    // 47 behind, a slide in the way
    {.spot_x = 10, .spot_z = -14, .spot_heading = 180, .bounds = deep, .pieces = {slide(-2, -6, 5, 7)}},
    // 48 a guarded gap, a barrier, then right
    {.spot_x = 12, .spot_z = 32, .spot_heading = 90, .bounds = {18, 40, 12},
     .pieces = {gap(14, -8, 2.2f), slide(-14, 15.5f, 4, 5), barrier(4, 24, 6, 90)}},
    // 49 two guarded gaps
    {.spot_x = 0, .spot_z = 44, .spot_heading = 0, .bounds = long_way,
     .pieces = {gap(10, 5, 2.2f), slide(11, 11.5f, 4, -5), gap(28, -5, 2.2f), slide(-11, 29.5f, 4, 5)}},
});
// clang-format on

} // namespace parking_kit
