/*
 * Checks which messages get through the SDK's logger and in what form, and where its level comes
 * from. A level stored in the preferences overrides the build's own, and SetLogLevel changes it
 * during the run.
 */
#include "platform/prefs.h"
#include "sdk/core/values/value.h"
#include "sdk/sdk_run.h"

namespace CorvunaSDK {
namespace {

using testing::ElementsAre;
using Testing::SdkRun;

constexpr std::string_view kOverrideKey = "CorvunaSDK.Logging.LogLevel";

TEST(SdkLogger, StartsAtTheStoredLevelAndDropsWhatIsBelowIt) {
    SdkRun sdk;
    // Level names are read without regard to case. Warning drops both the info line and the first
    // event.
    Platform::Prefs::SetString(kOverrideKey, "wARNing");
    ILogger& logger = Corvuna::Logger();
    logger.LogInfo("dropped");
    logger.LogEvent("Firebase", "dropped");
    logger.LogWarning("careful", LogColor::Yellow);
    logger.SetLogLevel(LogLevel::Info);
    logger.LogEvent("Firebase", "win", Properties{{"stars", 3}});
    // An event without properties is written with its name alone.
    logger.LogEvent("Firebase", "lose", Properties{});
    logger.SetLogLevel(LogLevel::None);
    logger.LogError("dropped");

    EXPECT_THAT(sdk.Log, ElementsAre("<color=#FFEB04>Corvuna:W: careful</color>",
                                     R"(Corvuna:I: Firebase: win: {"stars":3})", "Corvuna:I: Firebase: lose"));
}

TEST(SdkLogger, AnOverrideThatDoesNotParseOrIsRemovedLeavesTheBuildsLevel) {
    const LoggingSettings settings;
    Platform::Prefs::SetString(kOverrideKey, "loud");
    // Compared with the environment's level rather than a fixed one, so the test holds for
    // whatever level the build has.
    EXPECT_EQ(settings.CurrentLogLevel(), settings.EnvironmentLogLevel());

    LoggingSettings::SetOverridenLogLevel(LogLevel::None);
    EXPECT_EQ(Platform::Prefs::GetString(kOverrideKey), "None");
    EXPECT_EQ(settings.CurrentLogLevel(), LogLevel::None);

    LoggingSettings::SetOverridenLogLevel(std::nullopt);
    EXPECT_FALSE(Platform::Prefs::HasKey(kOverrideKey));
}

} // namespace
} // namespace CorvunaSDK
