/*
 * Runs a script of one-line commands against the game and answers each with one line of JSON.
 * RunScript splits a line into words, Run looks up the command in kCommands and checks the number
 * of words, and the command's function drives the game and adds to the reply in its Call. Errors
 * travel as exceptions up to RunScript, which reports them and stops. The same table also supplies
 * the usage errors and the help text.
 */
#include "commands.h"

#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/text.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_query.h"
#include "platform/prefs.h"
#include "screens/wallets/money_ui.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/mechanic.h"
#include "support/driver.h"
#include "support/monkey.h"
#include "vehicle/parts/player_part.h"

using namespace Engine;
using namespace Testing;

namespace {

using Words = std::vector<std::string>;

template <class Number>
Number Parse(std::string_view word) {
    if (const auto number = ParseNumber<Number>(word)) return *number;
    // The type picks the wording: "2.5x" is "not a whole number" for an int and "not a number" for
    // a float.
    throw DriverError(fmt::format("\"{}\" is not a{} number", word, std::is_integral_v<Number> ? " whole" : ""));
}

float Seconds(std::string_view word) {
    const auto seconds = Parse<float>(word);
    if (seconds < 0) throw DriverError("a time cannot be negative");
    return seconds;
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

/// Buttons that take turns to fill one place, such as "pay" and "watch a video", go by the name of that place.
const std::string& ListedName(const SceneObject& object) {
    const Ref<SceneObject> place = object.Parent();
    // Things that are not buttons keep their own name, and so do buttons whose parent holds
    // several active ones, where the parent's name would not tell them apart.
    if (!place || !object.Get<Button>() || place->GetAllInChildren<Button>().size() != 1) return object.Name();
    const bool takesTurns = place->GetAllInChildren<Button>(Inactive::Include).size() > 1;
    const auto whole = ScreenQuery::VisibleRect(*place);
    const auto own = ScreenQuery::VisibleRect(object);
    // Compares sizes only, with less than one unit of difference allowed. If either rectangle is
    // not visible, the button keeps its own name.
    const bool fills = whole && own && glm::distance(whole->Size(), own->Size()) < 1;
    return takesTurns && fills ? place->Name() : object.Name();
}

Json Describe(const std::vector<ScreenQuery::Element>& elements) {
    Json list = Json::array();
    for (const auto& [object, text, rect, enabled] : elements) {
        const Vec2i corner = glm::round(rect.min);
        const Vec2i size = glm::round(rect.Size());
        list.push_back({{"name", ListedName(*object)},
                        {"path", object->Path()},
                        {"text", text},
                        {"rect", {corner.x, corner.y, size.x, size.y}},
                        {"enabled", enabled}});
    }
    return list;
}

/// One line of the script, with the words after the command's name.
struct Call {
    // Run has checked the number of words before a command sees them, so required words can be
    // read by index; optional ones need a check first. The reply starts as a success, and a
    // command that fails throws instead of changing that.
    Driver& game;
    Words words;
    Json reply = {{"ok", true}};
};

void Until(Call& call) {
    call.game.Until(call.words[0], call.words.size() > 1 ? Seconds(call.words[1]) : Driver::kPatience);
}

void Release(Call& call) {
    if (!call.words.empty()) call.game.MoveTo(call.words[0]);
    call.game.Release();
}

void ReportState(Call& call) {
    const GameState state = call.game.State();
    call.reply.update({{"phase", EnumName(state.phase)},
                       {"world", state.world},
                       {"level", state.level},
                       {"money", state.money},
                       {"progress", Rounded(state.progress)},
                       {"errors", state.errors}});
}

void ReportScreen(Call& call) {
    // The queries below do not go through the driver, so the game has to be started here.
    call.game.Launch();
    call.reply["buttons"] = Describe(ScreenQuery::Buttons());
    call.reply["labels"] = Describe(ScreenQuery::Labels());
}

void ReportStats(Call& call) {
    const FrameStats::Report stats = call.game.Stats();
    call.reply.update({{"frames", stats.frames},
                       {"frame_ms_p50", Rounded(stats.frameMedian)},
                       {"frame_ms_p99", Rounded(stats.frame99th)},
                       {"physics_ms_p50", Rounded(stats.physicsMedian)},
                       {"reloads", stats.reloads},
                       {"reload_ms_p50", Rounded(stats.reloadMedian)},
                       {"rss_mb", Rounded(stats.residentMegabytes)},
                       {"rss_peak_mb", Rounded(stats.peakResidentMegabytes)}});
}

void SetPreference(Call& call) {
    const std::string& key = call.words[0];
    const std::string& value = call.words[1];
    // The order matters: the narrowest type that fits wins. "3" is stored as an integer, "0.5" as
    // a real and "abc" as text. Text such as "3" needs the preftext command.
    if (const auto whole = ParseNumber<int>(value)) return Platform::Prefs::SetInt(key, *whole);
    if (const auto real = ParseNumber<float>(value)) return Platform::Prefs::SetFloat(key, *real);
    Platform::Prefs::SetString(key, value);
}

Json Describe(const RideResult& ride) {
    return {{"stars", ride.stars},
            {"end", ride.end},
            {"seconds", Rounded(ride.seconds)},
            {"x", RoundToInt(ride.x)},
            {"top_speed", RoundToInt(ride.topSpeed)},
            {"coins", ride.coins}};
}

void RunAutoplay(Call& call) {
    call.reply["levels"] = Json::array();
    for (const LevelWon& level : Autoplay(call.game, Parse<int>(call.words[0]))) {
        Json entry{{"name", level.name}, {"attempts", level.attempts}, {"spent", level.spent}, {"money", level.money}};
        // Puts the ride's fields beside the level's own in one flat object. A key used in both
        // would be overwritten.
        entry.update(Describe(level.ride));
        call.reply["levels"].push_back(entry);
    }
}

void BuildVehicle(Call& call) {
    call.game.Until("build");
    const int moneyBefore = Game::MoneyUI::Money();
    Mechanic mechanic(call.game);
    const bool starter = !call.words.empty() && call.words[0] == "starter";
    starter ? mechanic.BuildStarter() : mechanic.Build(Plan::ForCurrentLevel().build);
    // What the building cost is the difference in money, so nothing else may earn or spend between
    // the two readings.
    call.reply["spent"] = moneyBefore - Game::MoneyUI::Money();
}

void AssembleVehicle(Call& call) {
    call.game.Until("build");
    // A picture has spaces between its cells, so the script must quote it to make it one word: ".
    // Driver/wheel_4 wheel_4" gives two rows.
    const auto rows = Split(call.words[0], '/');
    Mechanic(call.game).Build({rows.begin(), rows.end()});
}

/// Once a second: the time, the driver's x, y, speed and tilt, and the star boxes that are left.
void RideVehicle(Call& call) {
    constexpr int kSecondsPerShot = 3;
    Piloting piloting;
    // With "hold" the plan's releases are left out, so the pointer stays down. Otherwise a first
    // word is the shift in seconds.
    if (call.words.empty() || call.words[0] != "hold") {
        piloting.releases = Plan::ForCurrentLevel().releases;
        piloting.shift = call.words.empty() ? 0 : Parse<float>(call.words[0]);
    }
    std::string trace;
    piloting.watch = [&, second = 0](float seconds) mutable {
        const Ref<Rigidbody> body = Game::PlayerPart::Instance->MainBody();
        // Lets through the first call at or after each whole second. Without a body the counter
        // stays where it is, so that second is tried again at the next call.
        if (seconds < static_cast<float>(second) || !body) return;
        const SceneObject& driver = body->Owner();
        trace += fmt::format("{}s x{:.0f} y{:.0f} v{:.0f} tilt{:.0f} stars{}; ", second, driver.Position().x,
                             driver.Position().y, glm::length(body->Velocity()),
                             SignedAngle(kUp, driver.Up(), kForward), Game::Part::PartCount);
        // Takes shots at seconds 1, 4, 7 and so on; the film name "run" gives run01.png, run04.png
        // and run07.png.
        if (call.words.size() > 1 && second % kSecondsPerShot == 1)
            call.game.Shot(fmt::format("{}{:02}.png", call.words[1], second));
        ++second;
    };
    call.reply.update(Describe(Ride(call.game, piloting)));
    call.reply["trace"] = trace;
}

struct Command {
    std::string_view name;
    // Run also counts these to check a call, so each parameter must be one word without spaces,
    // and each optional one needs its own bracket.
    std::string_view parameters; ///< Optional ones in brackets.
    std::string_view effect;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*run)(Call& call);
};

const std::vector<Command> kCommands{
    {"wait", "S", "run S seconds of game time", [](Call& c) { c.game.Wait(Seconds(c.words[0])); }},
    {"until", "WHAT [S]", "run until a phase holds or a target is on screen; fail after S (60)", Until},
    {"tap", "T", "press and release", [](Call& c) { c.game.Tap(c.words[0]); }},
    {"drag", "T T", "drag from one target to another", [](Call& c) { c.game.Drag(c.words[0], c.words[1]); }},
    {"press", "[T]", "press and hold, by default in the middle of the screen",
     [](Call& c) { c.game.Press(c.words.empty() ? "" : c.words[0]); }},
    {"move", "T", "glide the pointer to a target", [](Call& c) { c.game.MoveTo(c.words[0]); }},
    {"release", "[T]", "let go, after gliding to T", Release},
    {"state", "", "report phase, world, level, money, progress and errors", ReportState},
    {"screen", "", "report the visible buttons and labels; a rect is [x, y, width, height]", ReportScreen},
    {"shot", "FILE", "write a PNG", [](Call& c) { c.game.Shot(c.words[0]); }},
    {"autoplay", "N", "win the next N levels by pointer alone", RunAutoplay},
    {"level", "NAME", "for tuning: start in that level, with money to spare",
     [](Call& c) { OpenLevel(c.game, c.words[0]); }},
    {"build", "[starter]", "build the level's reference vehicle, or one of two wheels and a propeller", BuildVehicle},
    {"assemble", "PICTURE", "build any vehicle, drawn as in a plan with / between the rows", AssembleVehicle},
    {"ride", "[SHIFT] [FILM]",
     "ride by the level's plan, SHIFT seconds late or all the way on \"hold\"; shots go to FILMnn.png", RideVehicle},
    {"monkey", "S SEED", "S seconds of random taps, drags and holds",
     [](Call& c) { PlayLikeAMonkey(c.game, Seconds(c.words[0]), Parse<int>(c.words[1])); }},
    {"stats", "", "report timings since the last stats, and memory now and at its peak", ReportStats},
    {"pref", "KEY VALUE", "store an integer, a real or else text; first in a script, before the game starts",
     SetPreference},
    {"preftext", "KEY TEXT", "store text, even if it reads as a number",
     [](Call& c) { Platform::Prefs::SetString(c.words[0], c.words[1]); }},
};

Words SplitWords(std::string_view line) {
    std::istringstream stream{std::string(line)};
    Words words;
    // Text in double quotes stays together as one word, so names with spaces can be passed.
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    return words;
}

// Takes a line of at least one word; RunScript skips the empty ones.
Json Run(Driver& game, const Words& line) {
    const auto command = std::ranges::find(kCommands, line.front(), &Command::name);
    if (command == kCommands.end()) throw DriverError(fmt::format("unknown command \"{}\"", line.front()));

    Call call{game, {line.begin() + 1, line.end()}};
    // For "WHAT [S]" there are two words and one bracket, so one or two arguments are accepted. A
    // command without parameters accepts none.
    const auto most = std::ssize(SplitWords(command->parameters));
    const auto fewest = most - std::ranges::count(command->parameters, '[');
    if (std::ssize(call.words) < fewest || std::ssize(call.words) > most) {
        throw DriverError(fmt::format("usage: {} {}", command->name, command->parameters));
    }
    command->run(call);
    return call.reply;
}

void Send(const Json& reply, std::ostream& replies) {
    // Without an indent the JSON stays on one line, which is what separates the replies. Invalid
    // UTF-8 is replaced, where the default would throw. The flush lets a program at the other end
    // read each reply before it sends the next command.
    replies << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

} // namespace

bool RunScript(Driver& game, std::istream& script, std::ostream& replies) {
    for (std::string line; std::getline(script, line);) {
        const Words words = SplitWords(line);
        // Blank lines and comments get no reply, so replies cannot be matched to the script by
        // line number.
        if (words.empty() || words.front().starts_with('#')) continue;
        try {
            Send(Run(game, words), replies);
        } catch (const std::exception& error) {
            // Anything the command had already put in its reply is lost; the failure carries the
            // original line instead. The script ends here, as later commands would start from a
            // state they do not expect.
            Send({{"ok", false}, {"command", line}, {"error", error.what()}}, replies);
            return false;
        }
    }
    return true;
}

// Built from the same table that Run searches, so a new row there shows up in the help by itself.
std::string DescribeCommands() {
    std::string text;
    for (const Command& command : kCommands) {
        text += fmt::format("  {:19}{}\n", fmt::format("{} {}", command.name, command.parameters), command.effect);
    }
    return text;
}
