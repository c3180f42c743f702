/*
 * Reads the options, then either checks the content or plays the game. --help and --version are
 * answered as soon as they are met, while the check and the game wait until the last option is
 * read, so an unknown option stops both wherever it stands. Exceptions leave `Run` for
 * `RunProgram`, which makes an exit status of them.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <optional>

#include "app/command_line.h"
#include "app/main_loop.h"
#include "app/modules.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/render/frame.h"
#include "engine/scene/content_check.h"
#include "platform/device.h"
#include "platform/window.h"

namespace {

constexpr std::string_view kHelp = R"(Rattletrap: bolt a vehicle together and get the cargo to the finish in one piece.

Usage: rattletrap [options]

  --data-dir DIR    keep the save in DIR instead of $XDG_DATA_HOME/rattletrap
  --size WxH        the window's size (540x960), shrunk to fit the display
  --check-content   load all content, name every fault in it, and exit
  --version         print the version and exit
  --help            print this and exit
)";

int Print(std::string_view text) {
    // The text is an argument and not the format, so braces in it print as they are.
    fmt::print("{}", text);
    return EXIT_SUCCESS;
}

void CheckShadersIfPossible() {
    // Declared outside the `try` so that the window stays open during the check, while only a
    // failure to open it is forgiven: what `CheckShaders` throws still reaches `RunProgram`.
    std::optional<Platform::Window> window;
    try {
        window.emplace(Engine::Screen::Size(), Platform::Window::Kind::Offscreen);
    } catch (const std::exception& error) {
        Engine::Log::Warning("The shaders are not checked. {}", error.what());
        return;
    }
    Engine::CheckShaders();
}

int RunContentCheck() {
    // No `Application` is made on this path, so the save stays unopened and the modules have to be
    // registered here.
    App::RegisterModules();
    Engine::CheckContent();
    CheckShadersIfPossible();
    return Engine::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(App::CommandLine line) {
    std::filesystem::path dataFolder = Platform::Device::DefaultDataFolder();
    bool checkContent = false;
    while (line.Next()) {
        if (line.Is("--help") || line.Is("-h")) return Print(kHelp);
        if (line.Is("--version")) return Print(fmt::format("Rattletrap {}\n", Platform::Device::AppVersion()));
        if (line.Is("--check-content")) {
            checkContent = true;
        } else if (line.Is("--data-dir")) {
            dataFolder = line.Value();
        } else if (line.Is("--size")) {
            Engine::Screen::Resize(line.SizeValue());
        } else {
            line.Refuse();
        }
    }
    if (checkContent) return RunContentCheck();
    App::Play(dataFolder);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    return App::RunProgram("rattletrap", Run, {argc, argv});
}
