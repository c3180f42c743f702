#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/event.h"

namespace Platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

constexpr std::string_view EnumNames(NetworkReachability) {
    return "NotReachable ReachableViaCarrierDataNetwork ReachableViaLocalAreaNetwork";
}

/// The running application as the operating system sees it. The setters are for whatever stands for the outside world:
/// the window, the local services, a test.
class Device {
public:
    static std::string_view AppVersion();
    static bool IsDebugBuild();
    /// Lets tests and tools see either kind of build. Call it before the first scene.
    static void SetDebugBuild(bool isDebug);

    /// Holds the save, `services.json` and the services' journals. Empty until the application has started.
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(std::filesystem::path folder);
    /// `$XDG_DATA_HOME/rattletrap`, by default under `~/.local/share`.
    static std::filesystem::path DefaultDataFolder();
    /// `$XDG_CACHE_HOME/rattletrap`, by default under `~/.cache`: what the game can make again, kept to save time.
    static std::filesystem::path CacheFolder();

    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability reachability);
    static bool IsOnline() { return Reachability() != NetworkReachability::NotReachable; }

    /// Frames per second that the main loop does not exceed.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static bool IsFocused();
    static void SetFocused(bool focused);
    static inline Engine::Event<bool> FocusChanged;

    /// No frames run while the application is paused (minimised, or in the background on a phone).
    static bool IsPaused();
    static void SetPaused(bool paused);
    static inline Engine::Event<bool> PauseChanged;

    /// Ends the application after the current frame.
    static void Quit();
    static bool IsQuitRequested();
    /// Raised once, while the scene still stands and before the last save.
    static inline Engine::Event<> Quitting;

    /// Hands a web link or a bundled page to the user's browser; no shell is involved. Logs and returns false when the
    /// link is of any other kind or the system's opener cannot be started.
    static bool OpenUrl(std::string_view url);
};

} // namespace Platform
