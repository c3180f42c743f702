/*
 * Walks a program's arguments as options and values, and turns its exceptions into an exit status.
 * `Next` and `Value` both consume words through `Take`, so a word taken as a value is not met
 * again as an option. What `Value`, `SizeValue` and `Refuse` throw is left for `RunProgram` to
 * report.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/text.h"

namespace App {
namespace {

// Sets a wrong command line apart from other failures. It has to be caught before its base,
// `std::exception`, or it would lose its own status and the hint at --help.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr int kUsageStatus = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    const auto side = Engine::ParseNumber<int>(text);
    // An empty optional compares less than any number, so text that is no number fails the first
    // test, as 63 does.
    return side >= kSmallestSide && side <= kLargestSide ? side : std::nullopt;
}

} // namespace

bool CommandLine::Next() {
    if (_rest.empty()) return false;
    _option = Take();
    return true;
}

std::string CommandLine::Value() {
    if (_rest.empty() || _rest.front()[0] == '\0') throw UsageError(fmt::format("{} needs a value", _option));
    return std::string(Take());
}

Engine::Vec2i CommandLine::SizeValue() {
    const std::string text = Value();
    // The pieces point into `text`, which has to outlive them. "540x960" gives two; "540x960x2"
    // gives three and is refused.
    const std::vector<std::string_view> sides = Engine::Split(text, 'x');
    if (sides.size() == 2) {
        const auto width = ParseSide(sides[0]);
        const auto height = ParseSide(sides[1]);
        if (width && height) return {*width, *height};
    }
    throw UsageError(fmt::format("{} takes WIDTHxHEIGHT, each from {} to {}, not \"{}\"", _option, kSmallestSide,
                                 kLargestSide, text));
}

void CommandLine::Refuse() const {
    throw UsageError(fmt::format("unknown option \"{}\"", _option));
}

std::string_view CommandLine::Take() {
    const std::string_view word = _rest.front();
    _rest = _rest.subspan(1);
    return word;
}

int RunProgram(std::string_view name, int (&run)(CommandLine), CommandLine line) {
    try {
        return run(line);
    } catch (const UsageError& error) {
        fmt::print(stderr, "{}: {}; see --help\n", name, error.what());
        return kUsageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace App
