/*
 * Captures log messages in debug builds and tells listeners about each one. Configure adds an
 * installer that binds CorvunaDebug, whose constructor subscribes to the engine log. The text
 * lives outside the object, so LOG and CleanLog work without an instance. Capture ends when the
 * app events dispatcher is destroyed.
 */
#include "sdk/debug/corvuna_debug.h"

#include "engine/core/text.h"
#include "platform/device.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/device/app_events_dispatcher.h"
#include "sdk/core/locator/installers.h"

namespace CorvunaSDK {
namespace {

class DebugInstaller final : public AbstractServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

    void Install() override {
        // Not lazy, because the constructor does the subscribing and nothing is captured until it
        // has run.
        if (CorvunaDebug::IsDebug()) ServiceLocator().Bind<CorvunaDebug>().AsSingleton(/*lazyInitiate=*/false);
    }
};

struct Captured {
    std::string Text;
};

std::string& CapturedLog() {
    return Engine::Immortal<Captured>().Text;
}

} // namespace

void DebugConfiguration::Configure() {
    Corvuna::ServiceLocator().AddInstaller(std::make_shared<DebugInstaller>());
}

bool CorvunaDebug::IsDebug() {
    return Platform::Device::IsDebugBuild();
}

const std::string& CorvunaDebug::LOG() {
    return CapturedLog();
}

void CorvunaDebug::CleanLog() {
    CapturedLog().clear();
}

CorvunaDebug::CorvunaDebug() {
    Engine::Log::Written().Subscribe(this, &CorvunaDebug::LogMessage);
    Corvuna::OnInstanceCreated.Subscribe(this, &CorvunaDebug::Initialize);
}

void CorvunaDebug::Initialize() {
    // Unsubscribing makes this run once, so the dispatcher gets a single handler.
    Corvuna::OnInstanceCreated.Unsubscribe(this);
    Corvuna::ServiceLocator().Resolve<IAppEventsDispatcher>()->OnDispatcherDestroy.Subscribe(
        this, [this] { Engine::Log::Written().Unsubscribe(this); });
}

void CorvunaDebug::LogMessage(Engine::Log::Severity /*severity*/, std::string_view text) {
    const std::string log = fmt::format("{}\n{}", text, CapturedLog());
    // New text goes in front, so the cut drops the oldest, possibly in the middle of a line.
    CapturedLog() = Engine::FirstCharacters(log, MaxLogLength);
    // Raised after the text is stored, because listeners read it back through LOG.
    OnLogMessage();
}

} // namespace CorvunaSDK
