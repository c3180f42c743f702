#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/application.h"
#include "engine/input/screen.h"
#include "support/frame_stats.h"
#include "support/game_state.h"
#include "support/temp_folder.h"

namespace Testing {

/// Something that a `Driver` was asked to do could not be done.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    std::filesystem::path dataFolder = {};     ///< A temporary one when empty.
    std::string clock = "2027-01-05T10:00:00"; ///< The local time at launch.
    Engine::Vec2i size = Engine::Screen::kDefaultSize;
    bool draw = false;      ///< Draws every frame, and not only for `Shot`.
    std::string scene = {}; ///< Starts in this scene and not in the first one.
    bool debug = false;     ///< Behaves as a debug build, with the testers' tools, whatever the build.
};

/// Plays the real game with the real content, 60 frames to a simulated second, touching it only through the pointer.
/// The game is launched by the first call that needs it; until then `Prefs` and `SetServices` prepare the run:
///
///     Driver game;
///     Platform::Prefs::SetInt("CorvunaGDPR", 1);
///     game.Until("build");
///     game.Tap("BuyWheel");
///     game.Drag("merge:0", "cell:1,0");
///     EXPECT_EQ(game.State().errors, 0);
///
/// A process runs the game once: see `InAnotherProcess` for an earlier run on the same save. Targets are described in
/// targets.h. Whatever cannot be done throws `DriverError`.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kPatience = 60; ///< Seconds.

    explicit Driver(DriverOptions options = {});

    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
    /// Writes `services.json`, which says what the outside world does. Call it before the launch.
    void SetServices(std::string_view json);
    /// Does nothing the second time.
    void Launch();

    // Time.

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Runs until a phase holds ("loading", "map", "build", "ride", "result") or a target is on screen, uncovered.
    void Until(std::string_view what, float limit = kPatience);
    void Until(const std::function<bool()>& condition, float limit = kPatience);
    /// Moves the calendar, as if the player had been away, without running a frame.
    void AdvanceClock(std::chrono::seconds time);

    // The pointer. Each call runs the frames that deliver it. A press on a covered target lands on what covers it.

    void Tap(std::string_view target);
    /// `to` may be something that appears only once the drag has begun.
    void Drag(std::string_view from, std::string_view to);
    /// By default in the middle of the screen, as a player does to drive.
    void Press(std::string_view target = {});
    /// Glides there, following a target that moves.
    void MoveTo(std::string_view target);
    void Release();
    /// Turns the wheel over `target`; positive notches are away from the user.
    void Scroll(std::string_view target, float notches);

    // Looking. `Engine::ScreenQuery` lists the buttons and labels, and journal.h reads what the services were told.

    GameState State();
    bool Sees(std::string_view target);
    /// The text shown by the visible label or button of that name.
    std::string Text(std::string_view target);
    /// Runs one drawn frame and writes it as a PNG.
    void Shot(const std::filesystem::path& file);
    /// Runs one drawn frame, for `Engine::ReadScreen` to read.
    void Draw();
    /// Changes `DriverOptions::draw`.
    void DrawEveryFrame(bool on) { _options.draw = on; }
    /// The figures since the last call.
    FrameStats::Report Stats() { return _stats.Take(); }

private:
    void RunFrame(bool draw);
    bool RunUntil(const std::function<bool()>& condition, float limit);
    Engine::Vec2 PointOf(std::string_view target);

    std::optional<TempFolder> _tempFolder;
    DriverOptions _options;
    App::Application _application;
    FrameStats _stats;
};

} // namespace Testing
