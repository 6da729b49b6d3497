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

inline constexpr fence standard{16, 40, 12};
inline constexpr fence wide{22, 40, 12};
inline constexpr fence deep{16, 44, 26};
inline constexpr fence long_way{16, 52, 12};

inline constexpr auto parking_courses = std::to_array<course>({
    // 0-9: first drives
    {0, 22, 0, standard, {}},                                  // 0  straight ahead
    {5, 24, 0, standard, {}},                                  // 1  a little to the right
    {-6, 24, 0, standard, {barrier(7, 16, 3, 90)}},            // 2  to the left, a barrier on the right
    {12, 22, 90, standard, {}},                                // 3  round to the right
    {-12, 24, -90, standard, {}},                              // 4  round to the left
    {0, 30, 0, standard, {wall(0, 14, 8)}},                    // 5  a wall in the middle
    {9, 30, 0, standard, {wall(3, 14, 10)}},                   // 6  round the wall's left end
    {-12, 28, -90, standard, {wall(-4, 13, 8)}},               // 7  left, past a wall
    {12, 30, 90, standard, {wall(5, 19, 8, 90)}},              // 8  right, behind a wall
    {0, 34, 0, standard, {wall(-6, 12, 10), wall(6, 23, 10)}}, // 9  slalom
    // 10-19: beside and behind the start
    {11, 0, 90, standard, {}},               // 10 beside, to the right
    {-11, 0, -90, standard, {}},             // 11 beside, to the left
    {0, -20, 180, deep, {}},                 // 12 straight behind
    {8, -18, 180, deep, {}},                 // 13 behind, to the right
    {-9, -16, 180, deep, {wall(-3, -7, 6)}}, // 14 behind, to the left, past a wall
    {11, 12, 180, standard, {}},             // 15 turn round to the right
    {-11, 10, 180, standard, {}},            // 16 turn round to the left
    {0, 26, 180, standard, {}},              // 17 ahead, driven in from beyond
    {6, 22, -90, wide, {}},                  // 18 right, driven in from the right
    {-6, 28, 90, wide, {wall(0, 14, 8)}},    // 19 left, from the left, past a wall
    // 20-29: narrow gaps
    {0, 28, 0, standard, {gap(14, 0, 2.4f)}},                    // 20 through a gap
    {2, 33, 0, standard, {gap(12, -8, 2.4f)}},                   // 21 a gap on the left
    {-4, 34, 0, standard, {gap(12, 8, 2.2f)}},                   // 22 a gap on the right
    {12, 28, 90, {18, 40, 12}, {gap(12, 0, 2.2f)}},              // 23 through a gap, then right
    {2, 44, 0, long_way, {gap(10, -4, 2.0f), gap(28, 4, 2.0f)}}, // 24 two gaps
    {-12, 26, -90, standard, {gap(10, 8, 2.2f)}},                // 25 a gap on the right, then left
    {10, 32, 90, {18, 40, 12}, {gap(16, -10, 2.0f)}},            // 26 a gap on the left, then right
    {0, 46, 0, long_way, {gap(10, 8, 2.0f), gap(30, -6, 2.0f)}}, // 27 two gaps, wide apart
    {4, 44, 0, long_way, {gap(10, 5, 2.0f), gap(28, -5, 2.0f)}}, // 28 two narrow gaps
    {12, 30, 90, {18, 40, 12}, {gap(14, -9, 2.0f)}},             // 29 a narrow gap, then right
    // 30-39: barriers and blocks in the way
    {0, 28, 0, standard, {barrier(0, 14, 10)}},                          // 30 a barrier across the way
    {6, 32, 0, standard, {wall(-2, 12, 12), barrier(8, 22, 6, 90)}},     // 31 a wall, then a barrier
    {0, 34, 0, standard, {barrier(-5, 12, 10), barrier(5, 23, 10)}},     // 32 two barriers, staggered
    {-4, 34, 0, standard, {gap(12, -6, 2.0f), barrier(1, 22, 8)}},       // 33 a gap, then a barrier
    {-12, 30, -90, standard, {wall(3, 14, 10), barrier(-7, 19, 6, 90)}}, // 34 left, between a wall and a barrier
    {10, -14, 180, deep, {barrier(3, -6, 6, 90)}},                       // 35 behind, past a barrier
    {12, 14, 180, standard, {barrier(6, 22, 6)}},                        // 36 turn round under a barrier
    {0, 36, 0, standard, {barrier(-6, 12, 8), wall(6, 18, 8), barrier(-4, 26, 8)}}, // 37 three in the way
    {12, 32, 90, {18, 40, 12}, {gap(12, 8, 2.0f), barrier(4, 24, 6, 90)}},          // 38 a gap, a barrier, then right
    {-10, 34, -90, standard, {barrier(0, 12, 12), gap(22, 6, 2.0f)}},               // 39 a barrier, a gap, then left
    // 40-49: sliding barriers
    {0, 28, 0, standard, {gap(14, 0, 2.4f), slide(-6, 15.5f, 4, 5)}},  // 40 a barrier slides over the gap
    {6, 32, 0, standard, {gap(14, -6, 2.4f), slide(0, 15.5f, 4, -5)}}, // 41 the same, from the other side
    {0, 30, 0, standard, {slide(-8, 16, 8, 8)}},                       // 42 a long slide across the way
    {12, 26, 90, {18, 40, 12}, {slide(4, 20, 5, 6, 90)}},              // 43 a slide along the way, then right
    {0, 44, 0, long_way, {gap(10, -5, 2.2f), slide(-11, 11.5f, 4, 5), gap(28, 5, 2.2f)}}, // 44 gaps, one guarded
    {-12, 28, -90, standard, {wall(2, 12, 10), slide(-2, 20, 5, -7)}}, // 45 a wall, then a slide, then left
    {0, 36, 0, standard, {slide(-8, 14, 6, 8), slide(8, 26, 6, -8)}},  // 46 two slides
    {10, -14, 180, deep, {slide(-2, -6, 5, 7)}},                       // 47 behind, a slide in the way
    {12,
     32,
     90,
     {18, 40, 12},
     {gap(14, -8, 2.2f), slide(-14, 15.5f, 4, 5), barrier(4, 24, 6, 90)}}, // 48 a guarded gap, a barrier, then right
    {0,
     44,
     0,
     long_way,
     {gap(10, 5, 2.2f), slide(11, 11.5f, 4, -5), gap(28, -5, 2.2f), slide(-11, 29.5f, 4, 5)}}, // 49 two guarded gaps
});

} // namespace parking_kit
