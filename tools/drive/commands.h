#pragma once

#include <iosfwd>
#include <string>

namespace Testing {
class Driver;
}

/// Runs one command a line, and answers each with one line of JSON. Stops, and gives false, at the first that fails.
bool RunScript(Testing::Driver& game, std::istream& script, std::ostream& replies);

/// One line for each command.
std::string DescribeCommands();
