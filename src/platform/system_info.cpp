/*
 * Reads facts about the machine from the kernel, SDL and Linux's /sys files at each call, with
 * nothing cached. Where a source has no answer, most methods fall back to a fixed value.
 */
#include "platform/system_info.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace Platform {
namespace {

utsname Kernel() {
    // Zeroed, so that a failing `uname` leaves empty strings.
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

} // namespace

std::string SystemInfo::ModelName() {
    std::string name;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), name);
    return name.empty() ? "PC" : name;
}

std::string SystemInfo::OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

std::string SystemInfo::CpuType() {
    return Kernel().machine;
}

int SystemInfo::CpuCores() {
    return SDL_GetCPUCount();
}

int SystemInfo::MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::string SystemInfo::Locale() {
    // SDL returns the list as one block, ended by an entry with a null language, so an empty list
    // also gives "en-US". The strings are copied out before the block is freed. "pt" with "BR"
    // gives "pt-BR".
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language) return "en-US";
    if (!preferred->country) return preferred->language;
    return fmt::format("{}-{}", preferred->language, preferred->country);
}

float SystemInfo::BatteryLevel() {
    int percent = -1;
    // SDL reports -1 when it cannot tell the charge; 57 becomes 0.57.
    SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? -1.0f : static_cast<float>(percent) / 100;
}

BatteryStatus SystemInfo::Battery() {
    switch (SDL_GetPowerInfo(nullptr, nullptr)) {
        case SDL_POWERSTATE_CHARGING: return BatteryStatus::Charging;
        case SDL_POWERSTATE_ON_BATTERY: return BatteryStatus::Discharging;
        case SDL_POWERSTATE_CHARGED: return BatteryStatus::Full;
        // Also covers a machine with no battery.
        default: return BatteryStatus::Unknown;
    }
}

float SystemInfo::Brightness() {
    std::error_code ignored;
    for (const auto& backlight : std::filesystem::directory_iterator("/sys/class/backlight", ignored)) {
        float level = 0;
        float highest = 0;
        std::ifstream(backlight.path() / "brightness") >> level;
        std::ifstream(backlight.path() / "max_brightness") >> highest;
        // A maximum that cannot be read stays 0 and the entry is skipped, which avoids dividing by
        // zero. 1200 of 4800 gives 0.25.
        if (highest > 0) return level / highest;
    }
    return 1;
}

} // namespace Platform
