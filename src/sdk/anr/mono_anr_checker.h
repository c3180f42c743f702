#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "sdk/anr/anr_checker.h"

namespace CorvunaSDK::Anr {

/// Starts the watchdog and, in a debug build, offers a button that freezes the game to try it out.
class MonoAnrChecker final : public Engine::Component {
public:
    static void Describe(Engine::Table<MonoAnrChecker> table);

    void GenerateTestAnr() { _anrChecker->GenerateTestAnr(); }

private:
    void OnCreate() override { _anrChecker.emplace().StartChecking(); }
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Button> _testAnrButton;
    std::optional<AnrChecker> _anrChecker;
};

} // namespace CorvunaSDK::Anr
