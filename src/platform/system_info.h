#pragma once

#include <string>
#include <string_view>

namespace Platform {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

constexpr std::string_view EnumNames(BatteryStatus) {
    return "Unknown Charging Discharging NotCharging Full";
}

/// Facts about the machine that the game runs on.
class SystemInfo {
public:
    static std::string ModelName();
    static std::string OperatingSystem();
    /// The processor's architecture, such as "x86_64".
    static std::string CpuType();
    static int CpuCores();
    static int MemoryMegabytes();
    /// The user's language and region, such as "en-US".
    static std::string Locale();

    /// 0 to 1, or -1 without a battery.
    static float BatteryLevel();
    static BatteryStatus Battery();
    /// Of the built-in display: 0 to 1, and 1 where there is none.
    static float Brightness();
};

} // namespace Platform
