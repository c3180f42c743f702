#pragma once

#include <string>

namespace Platform {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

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
};

} // namespace Platform
