#include "platform/system_info.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <fstream>
#include <memory>

namespace Platform {
namespace {

utsname Kernel() {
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
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language) return "en-US";
    if (!preferred->country) return preferred->language;
    return fmt::format("{}-{}", preferred->language, preferred->country);
}

float SystemInfo::BatteryLevel() {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? -1.0f : static_cast<float>(percent) / 100;
}

BatteryStatus SystemInfo::Battery() {
    switch (SDL_GetPowerInfo(nullptr, nullptr)) {
        case SDL_POWERSTATE_CHARGING: return BatteryStatus::Charging;
        case SDL_POWERSTATE_ON_BATTERY: return BatteryStatus::Discharging;
        case SDL_POWERSTATE_CHARGED: return BatteryStatus::Full;
        default: return BatteryStatus::Unknown;
    }
}

} // namespace Platform
