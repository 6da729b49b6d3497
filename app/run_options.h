#pragma once
// Command line of the runner. Parsing never exits: a bad argument comes back as an error text, and main()
// prints it with the usage and exits with status 2.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace runner {

struct run_options {
    std::optional<std::string> scene; // start scene name; none: build index 0
    std::optional<int> level;         // the mode's level, stored under its key before the scene loads
    std::optional<std::string> store; // store file; none: the default in the user's data folder
    bool fresh = false;               // start from an empty store
    double seconds = 600;             // longest run, seconds of the runner's clock
    int fps = 60;                     // frames per second of the runner's clock
    std::optional<std::string> input; // input script file; "-" reads it from standard input
    bool autoplay = false;
    bool dump_store = false;
    bool keep_going = false; // play on past a result until --seconds have passed
    std::uint32_t seed = 1;
    // The device's date at the start (the daily rewards' calendar), seconds since 1970-01-01 at noon of the day
    // given; none: the machine's own clock.
    std::optional<double> date;
    // Whole numbers written to the store before the first scene loads (--set KEY=N), in the order given.
    std::vector<std::pair<std::string, std::int32_t>> stored;
    // Trace kinds written only when asked (--trace KIND): "steps" (the footsteps' step lines), "objects" (every
    // object switched on or off).
    std::vector<std::string> traces;
    bool help = false;
    bool list = false; // print the build list and stop
};

struct parse_result {
    run_options options;
    std::string error; // empty when the command line was good
};

parse_result parse_options(const std::vector<std::string>& args);
std::string usage();

} // namespace runner
