/*
 * Turns the command line into driver options, builds one game from them and runs the script on
 * standard input against it, with the replies going to standard output. The game is built only
 * after the option loop ends, so a repeated option takes its last value. The exit status carries
 * the script's result, so a calling shell can tell a failed command without reading the JSON.
 */
#include <fmt/core.h>

#include <iostream>

#include "app/command_line.h"
#include "commands.h"
#include "support/driver.h"

namespace {

// fmt puts the list from DescribeCommands in place of the {}, so a literal brace added to this
// text must be doubled.
constexpr std::string_view kHelp = R"(Plays the game from a script: one command a line in, one JSON object a line out.

Usage: drive [options] < script

  --data-dir DIR     the save to play on (a temporary one by default)
  --clock TIME       the local time at the start (2027-01-05T10:00:00)
  --size WxH         the screen's size (540x960)
  --scene NAME       start in this scene and not in the first one
  --debug            behave as a debug build, with the testers' tools
  --draw             draw every frame, and not only for shot

{}
The phases are loading, map, build, ride and result. A target T is an object's name (or Ancestor/Name), cell:X,Y,
merge:N, split, or at:X,Y in pixels from the bottom left. Quote a word that holds blanks; # starts a comment line.
)";

int Run(App::CommandLine line) {
    Testing::DriverOptions options;
    while (line.Next()) {
        // Leaves before a game is built or the script is read, and ignores the options after it.
        if (line.Is("--help")) {
            fmt::print(kHelp, DescribeCommands());
            return EXIT_SUCCESS;
        }
        if (line.Is("--data-dir")) {
            options.dataFolder = line.Value();
        } else if (line.Is("--clock")) {
            options.clock = line.Value();
        } else if (line.Is("--size")) {
            options.size = line.SizeValue();
        } else if (line.Is("--scene")) {
            options.scene = line.Value();
        } else if (line.Is("--debug")) {
            options.debug = true;
        } else if (line.Is("--draw")) {
            options.draw = true;
        } else {
            line.Refuse();
        }
    }
    Testing::Driver game(options);
    return RunScript(game, std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    return App::RunProgram("drive", Run, {argc, argv});
}
