#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Reports which screen is shown and what the player does on it.
class WindowAnal : public Component {
public:
    static void NotifyShowWindow(const std::string& /*name*/, bool /*additive*/, bool /*forceLevelData*/) {}
    static void NotifyActionWindow(const std::string& /*action*/, bool /*forceLevelData*/) {}
    static void CloseWindow(bool /*switched*/) {}
};

} // namespace Game
