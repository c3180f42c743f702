/*
 * Runs the game in processes of its own and judges it from outside, by exit status, output, window
 * and saved data. A `VirtualDisplay` gives it a screen, and a `Pipe` lets the test wait for the
 * display's number and for the loaded scene. The click test depends on that order: display, game,
 * loaded line, click, exit, and then the saved width.
 */
#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "engine/assets/content_files.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "support/child_process.h"
#include "support/shell.h"
#include "support/temp_folder.h"

namespace App {
namespace {

using namespace Engine;
using namespace Testing;
using Platform::Prefs;

TEST(Program, AnswersItsOptionsAndSaysWhyItCannotStart) {
    const TempFolder free;
    const TempFolder taken;
    // This process holds the folder open during the loop, which is what makes the game started on
    // it answer "already running".
    Prefs::Open(taken.Path());
    const struct {
        std::string arguments;
        int status;
        std::string message;
    } cases[] = {
        {"--help", 0, "--data-dir"},
        {"--version", 0, std::string(Platform::Device::AppVersion())},
        {"--fast", 2, "unknown option \"--fast\""},
        {"--data-dir", 2, "needs a value"},
        {"--size 540", 2, "WIDTHxHEIGHT"},
        {"--size 0x960", 2, "WIDTHxHEIGHT"},
        {"--data-dir /dev/null/save", 1, "Cannot use the data folder"},
        {"--data-dir " + taken.Path().string(), 1, "already running"},
        {"--data-dir " + free.Path().string(), 1, "no display"},
    };
    for (const auto& [arguments, status, message] : cases) {
        // The display variables are removed so that the last case ends at "no display" even on a
        // machine with a screen. Standard error is merged in, since the messages are looked for in
        // one output.
        const ShellResult result = RunShell("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER " +
                                            Program("rattletrap") + " " + arguments + " 2>&1");
        EXPECT_EQ(result.status, status) << arguments;
        EXPECT_THAT(result.output, testing::HasSubstr(message));
    }
    Prefs::Close();
}

/// Lets one process wait until another has written to it, or has ended.
class Pipe {
public:
    Pipe() { EXPECT_EQ(pipe(_ends.data()), 0); }
    ~Pipe() { close(_ends[0]); }

    int WriteEnd() const { return _ends[1]; }
    std::string ReadLine() {
        // The reader gives up its own write end first; otherwise the read would block forever if
        // the other process died. The writer must therefore be started before this call. A second
        // call closes -1, which does nothing.
        close(std::exchange(_ends[1], -1));
        std::string line;
        // One byte at a time takes nothing beyond the newline. End of file or an error also ends
        // the loop, and gives an empty line if nothing was written.
        for (char c = 0; read(_ends[0], &c, 1) == 1 && c != '\n';) line += c;
        return line;
    }

private:
    std::array<int, 2> _ends{};
};

/// An X server of the test's own, with no window manager.
class VirtualDisplay {
public:
    explicit VirtualDisplay(std::vector<std::string> options = {})
        : _server([&] {
              // With `-displayfd` the server picks a free display number itself and writes it to
              // the pipe once it is ready.
              std::vector<std::string> words{
                  "Xvfb", "-screen", "0", "800x700x24", "-noreset", "-displayfd", std::to_string(_number.WriteEnd())};
              words.insert(words.end(), options.begin(), options.end());
              std::vector<char*> arguments;
              // The pointers lead into `words`, which must not change from here until `execvp`.
              for (std::string& word : words) arguments.push_back(word.data());
              arguments.push_back(nullptr);
              execvp("Xvfb", arguments.data());
          }) {
        const std::string number = _number.ReadLine();
        if (!number.empty()) _name = ":" + number;
    }

    /// Empty when the server did not start.
    const std::string& Name() const { return _name; }

private:
    // Declared before the server, whose command line is built from this pipe's write end during
    // construction.
    Pipe _number;
    ChildProcess _server;
    std::string _name;
};

/// Plays a scene with one button in its top right corner, until that is clicked.
void PlayUntilClicked(const std::filesystem::path& save, int progressPipe) {
    constexpr unsigned kGiveUpSeconds = 60;
    // If no click arrives, the alarm signal ends this process, so the waiting test fails and does
    // not hang.
    alarm(kGiveUpSeconds);
    ContentFiles::Override("scenes/loading.json", R"({"base": "ui/canvas", "children": {"Corner": {"components": {
        "RectTransform": {"anchor": "TopRight", "size": [200, 200]}, "Button": {}}}}})");
    // Both subscriptions come before `Play`, which runs the game until it quits.
    Scenes::Loaded.SubscribeUnowned([=] { dprintf(progressPipe, "loaded\n"); });
    Button::AnyClicked.SubscribeUnowned([](Button&) {
        // The width is read at the click, so it shows whether the game noticed the new window
        // size.
        Prefs::SetInt("width", Screen::Width());
        Platform::Device::Quit();
    });
    Play(save);
}

TEST(Program, SaysSoWhenTheDisplayOffersNoOpenGlEs3) {
    // Without the GLX extension the display still takes connections, so the game gets past the
    // display check and fails at its graphics.
    const VirtualDisplay display({"-extension", "GLX"});
    ASSERT_NE(display.Name(), "") << "Xvfb did not start";
    const TempFolder save;
    const ShellResult result = RunShell("env DISPLAY=" + display.Name() + " SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null " +
                                        Program("rattletrap") + " --data-dir '" + save.Path().string() + "' 2>&1");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, testing::HasSubstr("The game needs OpenGL ES 3"));
}

TEST(Program, AClickInTheResizedWindowPressesAButtonAndIsSaved) {
    const VirtualDisplay display;
    ASSERT_NE(display.Name(), "") << "Xvfb did not start";
    // Set in this process before the fork, so that both the game and `xdotool` inherit them.
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);

    const TempFolder save;
    Pipe progress;
    ChildProcess game([&] { PlayUntilClicked(save.Path(), progress.WriteEnd()); });
    // If the game dies early the line is empty, and the test stops here.
    ASSERT_EQ(progress.ReadLine(), "loaded");

    const std::string window = "xdotool search --name Rattletrap ";
    EXPECT_THAT(RunShell(window + "getwindowgeometry").output, testing::HasSubstr("370x658"))
        << "fitted to the display";
    // `--sync` waits for the resize before the pointer moves. The point (250, 20) is 20 pixels
    // from the right and top edges of the 270-pixel window, inside the corner button.
    EXPECT_EQ(RunShell(window + "windowsize --sync 270 480 mousemove --window %1 250 20 click 1").status, 0);
    // The game must have ended before its save folder is opened here.
    EXPECT_TRUE(game.Wait());

    Prefs::Open(save.Path());
    EXPECT_EQ(Prefs::GetInt("width"), 270);
    Prefs::Close();
}

} // namespace
} // namespace App
