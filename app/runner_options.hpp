// The runner's command line: options, their defaults and the help text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace narei {

struct RunnerOptions {
    std::string content;
    /// Empty: the default data folder under the user's home.
    std::string data;
    /// A build index (digits) or a scene name or content path.
    std::string scene = "0";
    bool sceneGiven = false;
    std::optional<double> seconds;
    /// Given on the command line, these two override a script's "frameTime" and "seed".
    float frameTime = 1.0f / 60.0f;
    bool frameTimeGiven = false;
    std::uint32_t seed = 1;
    bool seedGiven = false;
    std::string script;
    std::string dump;
    std::string log;
    std::string trace;
    /// Failed steps, unrun steps and content errors end the run with status 1. Unset: on for runs
    /// given a --script, off otherwise (the main job included).
    std::optional<bool> strict;
    bool quiet = false;
    bool help = false;
    bool listTypes = false;
    /// A type name for --describe; empty when not asked.
    std::string describe;
};

/// None, with the reason, for an unknown option or a bad value.
std::optional<RunnerOptions> parseRunnerOptions(const std::vector<std::string>& args, std::string& error);

std::string runnerHelp();

/// $XDG_DATA_HOME/narei, else $HOME/.local/share/narei, else a folder under the temporary folder.
std::string defaultDataFolder();

}  // namespace narei
