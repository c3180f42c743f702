/*
 * Runs the game in simulated time and plays it with posted pointer events. Calls that need the
 * game running go through Launch, which starts it once, and frames are run by RunFrame in steps of
 * 1 / kFramesPerSecond. Gestures are built from Press, MoveTo and Release, with Targets turning
 * names into screen points. The services file has to be written before the first such call, since
 * that call starts the game.
 */
#include "support/driver.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/frame.h"
#include "engine/ui/screen_query.h"
#include "platform/device.h"
#include "support/targets.h"

namespace Testing {

using namespace Engine;

namespace {

using PointerType = PointerEvent::Type;

constexpr int kGlideFrames = 10;
/// Lets whatever follows the pointer catch up, and keeps the release from being a fling.
constexpr int kRestFrames = 8;
/// Far enough for a press to become a drag, in pixels.
constexpr Vec2 kNudge{0, 2};

LocalTime ParseClock(const std::string& text) {
    using namespace std::chrono;
    std::tm parts{};
    std::istringstream stream(text);
    stream >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S");
    // tm counts years from 1900 and months from 0. get_time lets a date like February 31 through,
    // which date.ok() catches; the peek refuses trailing text.
    const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
    if (!stream || stream.peek() != EOF || !date.ok()) {
        throw DriverError(fmt::format("\"{}\" is not a time like 2027-01-05T10:00:00", text));
    }
    return local_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
}

DriverOptions WithFolder(DriverOptions options, std::optional<TempFolder>& tempFolder) {
    // Fills the member while the constructor is still initializing, so _tempFolder must be
    // declared before _options.
    if (options.dataFolder.empty()) options.dataFolder = tempFolder.emplace().Path();
    return options;
}

int FramesIn(float seconds) {
    return RoundToInt(seconds * Driver::kFramesPerSecond);
}

} // namespace

Driver::Driver(DriverOptions options)
    : _options(WithFolder(std::move(options), _tempFolder)), _application(_options.dataFolder) {
    Clock::Simulate(ParseClock(_options.clock));
    Screen::Resize(_options.size);
    Platform::Device::SetDebugBuild(_options.debug);
}

void Driver::SetServices(std::string_view json) {
    if (_application.IsStarted()) throw DriverError("the services must be set before the game is launched");
    std::ofstream(DataFolder() / "services.json") << json;
}

void Driver::Launch() {
    if (!_application.IsStarted()) _application.Start(_options.scene);
}

void Driver::Step(int frames) {
    Launch();
    for (int frame = 0; frame < frames; ++frame) RunFrame(_options.draw);
}

void Driver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

void Driver::Until(std::string_view what, float limit) {
    // A name from the Phase enum waits for that phase; any other text is a target that must be
    // seen uncovered.
    const auto phase = FindEnumValue(EnumNames(Phase()), what);
    const auto holds = [&] { return phase ? HasReached(static_cast<Phase>(*phase)) : Sees(what); };
    if (RunUntil(holds, limit)) return;
    throw DriverError(fmt::format("no \"{}\" after {} s; the phase is {}", what, limit, EnumName(CurrentPhase())));
}

void Driver::Until(const std::function<bool()>& condition, float limit) {
    if (!RunUntil(condition, limit)) throw DriverError(fmt::format("the condition does not hold after {} s", limit));
}

void Driver::AdvanceClock(std::chrono::seconds time) {
    Clock::Simulate(Clock::Now() + time);
}

void Driver::Tap(std::string_view target) {
    Press(target);
    Release();
}

void Driver::Drag(std::string_view from, std::string_view to) {
    Press(from);
    // A target may appear only once a drag is under way, so a nudge of 2 pixels starts it, and the
    // target gets up to 1 s to show.
    if (!Targets::Locate(to)) {
        Input::Post({PointerType::Move, Input::PointerPosition() + kNudge});
        RunUntil([to] { return Targets::Locate(to).has_value(); }, 1);
    }
    MoveTo(to);
    Release();
}

void Driver::Press(std::string_view target) {
    if (Input::IsHeld()) Release();
    const Vec2 point = target.empty() ? Vec2(Screen::Size()) / 2.0f : PointOf(target);
    Input::Post({PointerType::Move, point});
    Input::Post({PointerType::Press, point});
    Step();
}

void Driver::MoveTo(std::string_view target) {
    Vec2 goal = PointOf(target);
    for (int framesLeft = kGlideFrames; framesLeft > 0; --framesLeft) {
        if (const auto spot = Targets::Locate(target)) goal = spot->point;
        // The fractions 1/10, 1/9 and so on up to 1 make equal steps: 100 pixels are covered 10 at
        // a time, and the last step lands on the goal. The goal is looked up each frame as it may
        // move, and the last known point serves if it vanishes.
        Input::Post({PointerType::Move, Lerp(Input::PointerPosition(), goal, 1 / static_cast<float>(framesLeft))});
        Step();
    }
    Step(kRestFrames);
}

void Driver::Release() {
    Input::Post({PointerType::Release, Input::PointerPosition()});
    Step();
}

void Driver::Scroll(std::string_view target, float notches) {
    Input::Post({PointerType::Wheel, PointOf(target), notches});
    Step();
}

GameState Driver::State() {
    Launch();
    return CurrentGameState();
}

bool Driver::Sees(std::string_view target) {
    Launch();
    const auto spot = Targets::Locate(target);
    return spot && !spot->covered;
}

std::string Driver::Text(std::string_view target) {
    Launch();
    // Labels are searched first, so a label wins over a button of the same name.
    for (const auto& elements : {ScreenQuery::Labels(), ScreenQuery::Buttons()}) {
        for (const ScreenQuery::Element& element : elements) {
            if (Targets::IsNamed(*element.object, target)) return element.text;
        }
    }
    throw DriverError(fmt::format("no label or button \"{}\" is on screen", target));
}

void Driver::Shot(const std::filesystem::path& file) {
    Draw();
    SaveScreenshot(file);
}

void Driver::Draw() {
    Launch();
    RunFrame(true);
}

void Driver::RunFrame(bool draw) {
    using Drawing = App::Application::Drawing;
    if (Platform::Device::IsQuitRequested()) throw DriverError("the game has quit");
    // The window is asked for only when a frame is drawn, so undrawn runs do without.
    if (draw) _application.OpenWindow(Platform::Window::Kind::Offscreen);
    _stats.TimeFrame([&] { _application.RunFrame(1.0f / kFramesPerSecond, draw ? Drawing::Draw : Drawing::Skip); });
}

bool Driver::RunUntil(const std::function<bool()>& condition, float limit) {
    Launch();
    // The condition is checked before each frame, so one that already holds costs no time, and a
    // limit of 0 still gets one check.
    for (int framesLeft = FramesIn(limit); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

Vec2 Driver::PointOf(std::string_view target) {
    Launch();
    const auto spot = Targets::Locate(target);
    if (!spot) throw DriverError(fmt::format("\"{}\" is not on screen", target));
    return spot->point;
}

} // namespace Testing
