#pragma once
// The runner's input script: one timed action per line, '#' starts a comment, times are seconds of the runner's
// own clock (real time) and never decrease. Control and key names are checked here (controls.h lists them); object
// names are not, since a button may exist only in a later scene. A name with spaces is quoted.
//   1.5  click   <object name>     2.0 axis <control> <value>    2.0 press|hold|release <control>
//   3.0  key <key code> down|up    4.0 offline | online           5.0 autoplay on|off
//   0    ads fill <unit> on|off    0 ads ready on|off             6.0 ads show-fails <text>    6.0 ads watch on|off
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runner {

struct script_action {
    enum class verb { click, axis, press, hold, release, key, offline, online, autoplay, ads, slider };
    double time = 0;
    verb what = verb::click;
    std::string target; // object name, control name, key code or what of the advertising SDK (fill, ready, ...)
    std::string detail; // the ad unit of fill, the adapter of adapter, the error text of show-fails
    float value = 0;    // axis or slider value
    bool on = false;    // key down, autoplay on, ads fill/ready/watch on
    int line = 0;
};

struct script_parse {
    std::vector<script_action> actions;
    std::string error; // "line N: ..." when malformed
};

script_parse parse_script(std::string_view text);
// Reads and parses the script file; a file that cannot be read (missing, a folder, a read error) is an error too.
// Errors name the file.
script_parse read_script_file(const std::string& path);
// As read_script_file; the path "-" reads the script from standard_input instead (errors then say so).
script_parse read_script(const std::string& path, std::istream& standard_input);

} // namespace runner
