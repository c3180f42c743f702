#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace App {

/// Walks a program's options: `while (line.Next()) if (line.Is("--size")) size = line.SizeValue(); else line.Refuse();`
class CommandLine {
public:
    CommandLine(int argc, const char* const* argv) : _rest(argv + std::min(argc, 1), argv + argc) {}

    /// Moves to the next option; false when there is none.
    bool Next();
    bool Is(std::string_view option) const { return _option == option; }
    /// Takes the word after the option.
    std::string Value();
    /// Takes a value of the form 540x960.
    Engine::Vec2i SizeValue();
    /// Throws: the current option is not one of this program's.
    [[noreturn]] void Refuse() const;

private:
    std::string_view Take();

    std::span<const char* const> _rest;
    std::string_view _option;
};

/// Gives the exit status of `run`; an exception becomes one line on standard error and a failing status.
int RunProgram(std::string_view name, int (&run)(CommandLine), CommandLine line);

} // namespace App
