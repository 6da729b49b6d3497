#pragma once
// Finding a scene of the build list by what a user typed: the exact name, or else the nearest names
// (case-insensitive) to suggest; and the listing of `game --list`.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace runner {

// Up to three names of the build list closest to the typed one, closest first: names that contain it, then by
// edit distance, leaving out names too far off to be what was meant. Empty when nothing is near.
std::vector<std::string_view> nearest_scenes(std::string_view typed);
// "unknown scene 'x'; did you mean 'A' or 'B'? (game --list shows every scene)"
std::string unknown_scene_message(std::string_view typed);
// Every scene with its build index, whether it takes --level and the levels it has.
void print_scene_list(std::ostream& out);

} // namespace runner
