#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "sdk/anr/anr_checker.h"

namespace Game {

/// Starts the watchdog of the main thread, ahead of the game's other components. One watchdog runs however often the
/// scene is reloaded.
class AnrActivator : public Component {
public:
    static void Describe(Table<AnrActivator> table) { table.Order(kExecutionOrder); }

private:
    static constexpr int kExecutionOrder = -100;

    void OnCreate() override { _anrChecker.emplace().StartChecking(); }

    std::optional<CorvunaSDK::Anr::AnrChecker> _anrChecker;
};

} // namespace Game
