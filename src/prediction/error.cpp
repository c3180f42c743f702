#include "prediction/error.h"

#include <fmt/core.h>

namespace KestrunML {

// The folders are left out: they are those of the machine that built the game, and the text goes into analytics.
Error::Error(const std::string& message, std::string_view function, std::string_view file, int line)
    : std::runtime_error(message),
      _stackTrace(fmt::format("at {}{} in {}:{}", function.find("::") == std::string_view::npos ? "KestrunML::" : "",
                              function, file.substr(file.rfind('/') + 1), line)) {}

std::string ExceptionHelper::GetExceptionShortInfoSafe(const std::exception& exception, std::string_view nameSpace) {
    try {
        const auto* error = dynamic_cast<const Error*>(&exception);
        if (!error) return fmt::format("{} (stacktrace is empty)", exception.what());
        const bool matches = error->StackTrace().find(nameSpace) != std::string::npos;
        return fmt::format("{} {}{}", exception.what(), error->StackTrace(), matches ? "" : " (the first line)");
    } catch (const std::exception& problem) {
        return fmt::format("{}, problems finding exception line: {}", exception.what(), problem.what());
    }
}

} // namespace KestrunML
