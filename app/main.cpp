// The headless runner: plays the app from its start scene, or from --scene, and prints what happens.
#include <iostream>
#include <string>
#include <vector>

#include "app/game_run.h"
#include "app/input_script.h"
#include "app/run_options.h"
#include "app/scene_lookup.h"

// Option errors come first, then help and the scene list, which both leave before the script is
// read; a wrong script path cannot stop them.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const runner::parse_result parsed = runner::parse_options(args);
    if (!parsed.error.empty()) {
        std::cerr << "game: " << parsed.error << "\n" << runner::usage();
        return runner::exit_bad_start;
    }
    if (parsed.options.help) {
        std::cout << runner::usage();
        return 0;
    }
    if (parsed.options.list) {
        runner::print_scene_list(std::cout);
        return 0;
    }
    std::vector<runner::script_action> script;
    if (parsed.options.input) {
        // The script is read and checked in full before the run starts, so a mistake on its last
        // line ends the program before the store is opened or a scene played.
        runner::script_parse s = runner::read_script(*parsed.options.input, std::cin);
        if (!s.error.empty()) {
            std::cerr << "game: " << s.error << "\n";
            return runner::exit_bad_start;
        }
        script = std::move(s.actions);
    }
    return runner::run_game(parsed.options, script, std::cout, std::cerr);
}
