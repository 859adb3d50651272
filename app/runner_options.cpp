/*
 * Turns the command line into a RunnerOptions, or into no value and an error text for the caller
 * to print. Each pass of the loop handles one option, and two local helpers, one for options with
 * a value and one for plain flags, share the loop's index and the text after an equals sign. Only
 * the form and range of values are checked here; whether a file, folder or scene exists is found
 * out when the run uses it. The "given" marks and the optional members let the runner tell a
 * choice of the user from a default, which a script may replace. The default data folder and the
 * help text are also made here.
 */
#include "app/runner_options.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace narei {
namespace {

// Accepts the text only if all of it is one finite number: for "5s" strtod stops at the "s", so
// the end is not the terminator and the result is false. "inf", "nan" and "1e999", which overflows
// to infinity, fail the last test. The output may be written even when the answer is false.
bool parseDouble(const std::string& text, double& out) {
    // strtod would leave the end on the terminator of an empty text, and it would pass as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// Reads decimal digits only: from_chars takes no sign or leading space for an unsigned number, so
// "-1" and " 7" fail. "4294967296" is out of range for 32 bits, and "12x" fails because reading
// stops before the end of the text.
bool parseSeed(const std::string& text, std::uint32_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

// Only names the folder; the run creates it. A variable that is set but empty counts as unset,
// since it would otherwise give a path from the root such as "/narei". With HOME=/home/u and no
// XDG_DATA_HOME the result is /home/u/.local/share/narei.
std::string defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/narei";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/narei";
    std::error_code ec;
    // The error_code form does not throw for a missing temporary folder: it returns an empty path,
    // and the result is then "narei-data" in the current folder.
    return (std::filesystem::temp_directory_path(ec) / "narei-data").string();
}

// Stops at the first fault, with the reason in the error text. An option given twice keeps its
// last value, so `--no-strict --strict` is strict.
std::optional<RunnerOptions> parseRunnerOptions(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions o;
#ifdef NAREI_DEFAULT_CONTENT
    // Set before the loop so that --content can replace it.
    o.content = NAREI_DEFAULT_CONTENT;
#endif
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first equals sign only, so `--dump=a=b.json` names the file "a=b.json". An
        // argument without two leading dashes stays whole, which makes `-h=1` an unknown option.
        if (auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Takes the text after the equals sign if there was one, even an empty one, else the next
        // argument.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as an option. The
            // argument is taken as it stands, dashes included: `--seconds -1` reaches the range
            // check below and gets its message.
            out = args[++i];
            return true;
        };
        auto flag = [&] {
            // Tests that a value is present, not that it has text, so `--quiet=` is refused like
            // `--quiet=1`.
            if (!inlineValue) return true;
            error = "option " + name + " takes no value";
            return false;
        };
        // Keeps the raw text of a number, so that the message can quote what was typed.
        std::string v;
        if (name == "--help" || name == "-h") {
            if (!flag()) return std::nullopt;
            o.help = true;
        } else if (name == "--quiet") {
            if (!flag()) return std::nullopt;
            o.quiet = true;
        } else if (name == "--strict" || name == "--no-strict") {
            if (!flag()) return std::nullopt;
            // Stays unset when neither form is given; the run is then strict only if --script
            // names a file.
            o.strict = name == "--strict";
        } else if (name == "--list-types") {
            if (!flag()) return std::nullopt;
            o.listTypes = true;
        } else if (name == "--describe") {
            if (!value(o.describe)) return std::nullopt;
            // An empty name means "not asked for" to main, so `--describe=` would start the game
            // instead.
            if (o.describe.empty()) {
                error = "--describe needs a type name (see --list-types)";
                return std::nullopt;
            }
        } else if (name == "--trace") {
            // An empty file name here, as for --dump and --log, means that nothing is written.
            if (!value(o.trace)) return std::nullopt;
        } else if (name == "--content") {
            if (!value(o.content)) return std::nullopt;
        } else if (name == "--data") {
            // An empty value makes the run fall back to defaultDataFolder().
            if (!value(o.data)) return std::nullopt;
        } else if (name == "--scene") {
            if (!value(o.scene)) return std::nullopt;
            // Makes this scene win over the script's own, and also keeps the run from picking up
            // the content's new game script when no --script is given.
            o.sceneGiven = true;
            if (o.scene.empty()) {
                error = "--scene needs a scene name or build index";
                return std::nullopt;
            }
        } else if (name == "--seconds") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            // Zero is allowed: script steps already due still run, but no frame does. Otherwise
            // the run rounds up to whole frames, so 5 seconds at 1/60 are 300 frames.
            if (!parseDouble(v, s) || s < 0) {
                error = "--seconds needs a number of seconds, 0 or more, got '" + v + "'";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (name == "--frame-time") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            // Zero is refused because the run divides its seconds by this value to get the frame
            // limit, and the clock would never move.
            if (!parseDouble(v, s) || s <= 0 || s > 10) {
                error = "--frame-time needs seconds above 0 (at most 10), got '" + v + "'";
                return std::nullopt;
            }
            o.frameTime = static_cast<float>(s);
            o.frameTimeGiven = true;
        } else if (name == "--seed") {
            if (!value(v)) return std::nullopt;
            // Reads straight into the options; after a failure they are thrown away, so a
            // half-read seed such as the 12 of "12x" does not get out.
            if (!parseSeed(v, o.seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, got '" + v + "'";
                return std::nullopt;
            }
            // Needed because the number alone cannot show a choice: `--seed 1` equals the default,
            // yet must override a script's seed.
            o.seedGiven = true;
        } else if (name == "--script") {
            // An empty name counts as no script, so the new game script may still be played.
            if (!value(o.script)) return std::nullopt;
        } else if (name == "--dump") {
            if (!value(o.dump)) return std::nullopt;
        } else if (name == "--log") {
            if (!value(o.log)) return std::nullopt;
        } else {
            // Quotes the argument rather than the cut name, so `--sed=4` is shown whole. The index
            // has not moved in this branch. Bare words end here too, since there are no positional
            // arguments.
            error = "unknown option '" + args[i] + "'";
            return std::nullopt;
        }
    }
    return o;
}

// The text is a hand-kept copy of the options above and of defaults used by the run, such as the
// 60 seconds without a script, so a change there needs one here. It is a raw string: line breaks
// and quotes print as typed, but a closing parenthesis followed directly by a double quote would
// end it early. It ends with its own line break because main prints it with fputs, which adds
// none.
std::string runnerHelp() {
    return R"(narei: runs the game headless.

Usage: narei [--content DIR] [--data DIR] [--scene NAME|INDEX|PATH] [--seconds S] [--frame-time S]
             [--seed N] [--script FILE] [--dump FILE] [--log FILE] [--trace FILE] [--quiet]
             [--strict | --no-strict]
       narei --list-types | --describe TYPE | --help

  --content DIR        content folder (build.json, project.json, scenes, prefabs, assets);
                       default: the build's content folder
  --data DIR           data folder: application data, persistent data (preferences) and
                       documents (DIR/Documents); default: $HOME/.local/share/narei
  --scene SCENE        first scene: a build index, a scene name of the build list, a scene
                       file's content path (scenes/x.json) or its file path inside the content
                       folder (content/scenes/x.json); default: the script's "scene", else 0.
                       An unknown scene lists the scenes of the build list
  --seconds S          seconds of game time to run (unscaled); default: until the script's last
                       step has run (one frame more), or 60 without a script
  --frame-time S       length of one frame in seconds; default: the script's "frameTime", else
                       1/60
  --seed N             seed of the engine's random generator; default: the script's "seed",
                       else 1
  --script FILE        input script (JSON) played during the run, see below; with neither
                       --scene nor --script, the content's scripts/new_game.json is played
                       (the main job: a new game from the menu through the loader)
  --dump FILE          write the state dump (JSON) here when the run ends
  --log FILE           also write every log line to this file
  --trace FILE         write one JSON line per event (start, log line, scene load, script step
                       and its result, save, end), each with "time" and "frame"
  --quiet              print only error lines on standard output (the --log file keeps all)
  --strict             end with status 1 when a script step fails or is cut off by --seconds, or
                       the content had errors (bad scene, prefab or settings entries); on by
                       default for --script runs. The main job and runs without a script are
                       lenient unless given --strict, so `narei --seconds 5` may cut it short
  --no-strict          report those on their lines but end with status 0
  --list-types         print every registered component type
  --describe TYPE      print a type's fields (type, default, saved), methods (argument kinds)
                       and sequences: what "call", "set" and "expect" reach by name
  --help               this text

Options also take the form --name=value. Relative FILE paths (options and "dump" steps) are taken
from the current folder. Streaming assets are read from <content>/StreamingAssets.

Input script: {"scene": SCENE, "seed": N, "frameTime": S, "steps": [{"at": SECONDS, ACTION}, ...],
"comment": "..."}; "scene" (optional) is the scene the script starts in when --scene is not given,
"seed" and "frameTime" (optional) the seed and frame length it is played with when --seed and
--frame-time are not given, so that a script needs no options. Steps run in time order
between frames (input is latched by the next frame); one action per step, and a "comment" in
any step:
  "key": "E"                     the key is down for one frame (key names as KeyCode spells them)
  "keyDown": "W", "keyUp": "W"   the key goes down and stays down / goes up
  "press": "Use", "release": "Use"   a touch button goes down and stays / goes up (buttons: Pause,
                                 QuickLeft, QuickRight, Use, Fire1, Sprint, Crouch, Jump, RpsRock,
                                 RpsPaper, RpsScissor, SlowMouse, Pickup)
  "tap": "Use"                   a touch button is down for one frame
  "axis": "Vertical", "value": 1 an axis (Horizontal, Vertical, Mouse X, Mouse Y) takes the value
                                 until changed
  "click": "NAME"                clicks the UI button on the first active object of that name;
                                 an object without one takes a pointer click (an inventory slot)
  "call": {"object": "NAME", "component": "Type", "method": "M", "arg": V}
                                 calls a registered method; "args": [a, b] for two arguments;
                                 without "component" on every component of the object that has
                                 it; without "object" on the first active component of that type
  "set": {"object": "NAME", "component": "Type", "field": "f", "value": V}
                                 sets a registered field, finding the component the same way
  "loadScene": "NAME" or INDEX   loads a scene
  "dump": "FILE"                 writes the state dump now
  "pointerDown": [X, Y]          the UI pointer (a finger or the mouse) goes down at a screen
                                 position in pixels, (0, 0) at the bottom left, or "NAME" over the
                                 middle of the first active widget of that name; it presses the
                                 topmost widget that takes rays there
  "pointerMove": [X, Y] or "NAME"   the pointer moves there (held down, it drags)
  "pointerUp": [X, Y] or "NAME"  the pointer is released there (a click, or a drop on the widget
                                 under it)
  "expect": {"object": "NAME", "component": "Type", "field": "f", "equals": V}
                                 checks a value as the state dump writes it (enumerations by name,
                                 references as object paths, vectors as lists). Comparisons, one
                                 each: "equals": V, "near": V (numbers or lists of them, within
                                 "tolerance", default 0.01), "atLeast": N, "atMost": N, "contains":
                                 V (text in a string, or an element of a list). "field" may go
                                 into the value: "position.z", "slots[0].count". Without
                                 "component", the object's own dump members (active, tag, layer,
                                 position, eulerAngles, name, path); without "object", the first
                                 active component of the type (else an inactive one); with
                                 neither, "scene", "time" or "frame". An object is the first
                                 active one of the name (or "A/B" path), else an inactive one.
  "expect": {"count": "NAME", "equals": N}
                                 the number of objects of that name in the loaded scenes
  "expectLog": "text"            some log line so far contains the text
Values: an integral number is an int, another number a float; true/false; "text"; [x, y, z];
{"object": "NAME"}; for fields also {"asset": "path"} and {"prefab": "path"}.
A step that cannot be done or an expectation that does not hold is one error line:
  Script step N (ACTION at T s): why

Exit status: 0 for a run that ended normally; 1 when the final dump, a save of the game (a save
the game refused included), the configuration file or the preference file could not be written,
or in a strict run when a script step failed or did not run or the content had errors; 2 for
bad options, unreadable content (a missing content folder, a malformed build.json or
project.json, an unknown or unreadable first scene), an unreadable data folder, log or trace
file, a malformed script, or an unknown --describe type.
)";
}

}  // namespace narei
