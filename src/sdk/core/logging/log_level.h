#pragma once

#include <array>

#include "engine/core/enum_names.h"

namespace CorvunaSDK {

/// A logger drops what is below its level, so `None` silences it.
enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 255 };

/// In ascending order.
inline constexpr std::array kLogLevels{LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::None};

constexpr std::string_view EnumNames(LogLevel) {
    return "Info Warning Error None=255";
}

} // namespace CorvunaSDK
