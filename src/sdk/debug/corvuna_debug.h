#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/log.h"

namespace CorvunaSDK {

/// Keeps the end of the log for the debug panel. It exists in debug builds only.
class CorvunaDebug final : public Engine::Object {
public:
    /// Characters, not bytes.
    static constexpr std::size_t MaxLogLength = 5000;

    static inline Engine::Event<> OnLogMessage;

    static bool IsDebug();

    /// The newest line comes first.
    static const std::string& LOG();
    static void CleanLog();

    CorvunaDebug();

private:
    void Initialize();
    void LogMessage(Engine::Log::Severity severity, std::string_view text);
};

/// A start-up hook for before the first scene: adds the installer of `CorvunaDebug`.
struct DebugConfiguration {
    static void Configure();
};

} // namespace CorvunaSDK
