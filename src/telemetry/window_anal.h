#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Reports which screen is shown and what the player does on it. A report names the level and the world while a level
/// is loaded, or when `forceLevelData` is set.
class WindowAnal {
public:
    /// An `additive` screen opens over the current one; any other replaces all that are open.
    static void NotifyShowWindow(const std::string& name, bool additive, bool forceLevelData);
    static void NotifyActionWindow(const std::string& action, bool forceLevelData);
    /// Closes the top screen and reports the one below it again, unless another has `switched` in and reports itself.
    static void CloseWindow(bool switched);

private:
    static inline std::vector<std::string> WindowsQueue; ///< The open screens; the last is on top.
    static inline std::string _currentWindow;            ///< The last one shown, which actions belong to.
};

} // namespace Game
