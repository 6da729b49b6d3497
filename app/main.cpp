// The headless runner: plays the app from its start scene, or from --scene, and prints what happens.
#include <iostream>
#include <string>
#include <vector>

#include "app/game_run.h"
#include "app/input_script.h"
#include "app/run_options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const runner::parse_result parsed = runner::parse_options(args);
    if (!parsed.error.empty()) {
        std::cerr << "game: " << parsed.error << "\n" << runner::usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << runner::usage();
        return 0;
    }
    std::vector<runner::script_action> script;
    if (parsed.options.input) {
        runner::script_parse s = runner::read_script_file(*parsed.options.input);
        if (!s.error.empty()) {
            std::cerr << "game: " << s.error << "\n";
            return 2;
        }
        script = std::move(s.actions);
    }
    return runner::run_game(parsed.options, script, std::cout, std::cerr);
}
