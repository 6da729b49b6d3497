#pragma once
// How a parking course is described: in the frame of its start marker (x metres to the driver's right, z metres
// ahead), a fence around it, the parking spot with its bay of cones, and up to four pieces in the way. A scene
// builds its levels from such rows (content/data/parking_courses.h), scaled to its vehicle.
#include <array>
#include <cstdint>

namespace parking_kit {

enum class piece_kind : std::uint8_t {
    none,
    wall,    // a row of concrete blocks ("Hurdles"), `length` metres long, turned by `heading`
    gap,     // a wall across the whole fence at z, open only over the vehicle's width plus `room` metres round x
    barrier, // a striped barrier ("barrier", a trigger with its animator), `length` metres long
    slide,   // a barrier that slides `travel` metres along its own length and back (the later courses)
};

struct piece {
    piece_kind kind = piece_kind::none;
    float x = 0, z = 0; // centre (gap: the opening's centre and the wall's line)
    float length = 0;   // metres along the piece (gap: the room beyond the vehicle's width)
    float heading = 0;  // degrees: 0 runs across the start's view (along x), 90 along it
    float travel = 0;   // slide only: metres, toward the piece's right-hand end when positive
};

// Shorthands that read like the designer's notes.
constexpr piece wall(float x, float z, float length, float heading = 0) {
    return {piece_kind::wall, x, z, length, heading, 0};
}
constexpr piece gap(float z, float x, float room) { return {piece_kind::gap, x, z, room, 0, 0}; }
constexpr piece barrier(float x, float z, float length, float heading = 0) {
    return {piece_kind::barrier, x, z, length, heading, 0};
}
constexpr piece slide(float x, float z, float length, float travel, float heading = 0) {
    return {piece_kind::slide, x, z, length, heading, travel};
}

struct fence {
    float half_width = 16; // metres either side of the start
    float ahead = 40;      // metres ahead of the start
    float behind = 12;     // metres behind it
};

struct course {
    float spot_x, spot_z; // the spot's centre
    float spot_heading;   // degrees: the way a vehicle faces driving in (0 the start's way, 90 to its right)
    fence bounds;
    std::array<piece, 4> pieces; // unused entries are piece_kind::none
};

} // namespace parking_kit
