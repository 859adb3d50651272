// The headless runner `narei`: parses the options and runs the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/runner.hpp"
#include "app/runner_options.hpp"
#include "engine/core/log.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const std::optional<narei::RunnerOptions> options = narei::parseRunnerOptions(args, error);
    if (!options) {
        engine::log::error("narei: " + error + " (see narei --help)");
        return 2;
    }
    // Checked only after the whole line has parsed, so `--help --bogus` still ends with status 2.
    if (options->help) {
        std::fputs(narei::runnerHelp().c_str(), stdout);
        return 0;
    }
    // Either discovery option takes the place of a run: --scene or --script given beside it parses
    // but plays nothing.
    if (options->listTypes || !options->describe.empty()) return narei::runDiscovery(*options);
    return narei::runGame(*options);
}
