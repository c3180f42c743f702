#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace KestrunML {

/// A failure of the player model. The place where it was raised serves as its stack trace; a `function` without a
/// namespace is taken to be in this one.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::string_view function = __builtin_FUNCTION(),
                   std::string_view file = __builtin_FILE(), int line = __builtin_LINE());

    const std::string& StackTrace() const { return _stackTrace; }

private:
    std::string _stackTrace;
};

namespace ExceptionHelper {

/// One line for a report: the message, and where it was raised, with a remark when that is outside `nameSpace` or
/// unknown.
std::string GetExceptionShortInfoSafe(const std::exception& exception, std::string_view nameSpace);

} // namespace ExceptionHelper
} // namespace KestrunML
