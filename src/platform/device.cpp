/*
 * Keeps the state of the running application in variables of this file and starts the system's
 * opener for links. Most setters only store a value for others to ask for, while those for focus
 * and pause also tell their subscribers. Quitting is a flag as well: it stops nothing by itself,
 * and nothing here lowers it again.
 */
#include "platform/device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "platform/links.h"

namespace Platform {
namespace {

constexpr const char* kFolderName = "rattletrap";

std::filesystem::path dataFolder;
NetworkReachability currentReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
int targetFrameRate = 60;
bool isFocused = true;
bool isPaused = false;
bool quitRequested = false;
#ifdef NDEBUG
bool isDebugBuild = false;
#else
bool isDebugBuild = true;
#endif

/// `$variable/rattletrap` where that names a folder from the root, and otherwise `~/underHome/rattletrap`.
std::filesystem::path UserFolder(const char* variable, const std::filesystem::path& underHome) {
    const char* set = std::getenv(variable);
    // An empty value fails this test just as a relative one does.
    if (set && set[0] == '/') return std::filesystem::path(set) / kFolderName;
    // Without HOME the folder is relative to the working directory, as in `./.cache/rattletrap`.
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / underHome / kFolderName;
}

} // namespace

std::string_view Device::AppVersion() {
    return RATTLETRAP_VERSION;
}

bool Device::IsDebugBuild() {
    return isDebugBuild;
}

void Device::SetDebugBuild(bool isDebug) {
    isDebugBuild = isDebug;
}

const std::filesystem::path& Device::DataFolder() {
    return dataFolder;
}

void Device::SetDataFolder(std::filesystem::path folder) {
    dataFolder = std::move(folder);
}

std::filesystem::path Device::DefaultDataFolder() {
    return UserFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path Device::CacheFolder() {
    return UserFolder("XDG_CACHE_HOME", ".cache");
}

NetworkReachability Device::Reachability() {
    return currentReachability;
}

void Device::SetReachability(NetworkReachability reachability) {
    currentReachability = reachability;
}

int Device::TargetFrameRate() {
    return targetFrameRate;
}

void Device::SetTargetFrameRate(int framesPerSecond) {
    // 0 and -5 are both stored as 1, so a caller may divide by the rate.
    targetFrameRate = std::max(framesPerSecond, 1);
}

bool Device::IsFocused() {
    return isFocused;
}

void Device::SetFocused(bool focused) {
    // The new value is stored before the event is raised, so a subscriber that asks `IsFocused()`
    // sees the change. Setting the same value again raises nothing.
    if (std::exchange(isFocused, focused) != focused) FocusChanged(focused);
}

bool Device::IsPaused() {
    return isPaused;
}

void Device::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) != paused) PauseChanged(paused);
}

void Device::Quit() {
    quitRequested = true;
}

bool Device::IsQuitRequested() {
    return quitRequested;
}

bool Device::OpenUrl(std::string_view url) {
    const auto page = Links::BundledPage(url);
    if (!page && !Links::IsWeb(url)) {
        Engine::Log::Error("Refusing to open \"{}\": not an http or https link, nor a bundled page.", url);
        return false;
    }

    // The opener may live as long as the browser does, so it is collected by a later call instead of waited for.
    static std::vector<pid_t> openers;
    // `waitpid` gives 0 while the opener still runs, which keeps it in the list. Its id (just
    // collected) or -1 (no such child) removes it. Uncollected openers would stay behind as
    // zombies.
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    // A page's path is made absolute, so it does not depend on the opener's working directory.
    std::string link = page ? (std::filesystem::absolute(Engine::Paths::Content()) / *page).string() : std::string(url);
    const std::array<char*, 3> arguments{program.data(), link.data(), nullptr};
    pid_t opener = 0;
    // The error is the return value, not `errno`. Success means only that the opener was started,
    // not that it showed the page.
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Engine::Log::Warning("Cannot open {}: {}: {}", url, program, std::strerror(error));
        return false;
    }
    openers.push_back(opener);
    return true;
}

} // namespace Platform
