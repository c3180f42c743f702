#pragma once

#include <deque>
#include <functional>

#include "foundation/prelude.h"

namespace Game {

/// The queue through which popups open one at a time. Its front entry is the popup on screen.
class UIManger {
public:
    using Action = std::function<void()>;

    /// Runs `show`, which may be empty, once every earlier popup has gone. The entry ends with `owner` at the latest.
    static void Show(const Object* owner, Action show);
    /// The popup on screen has closed: opens the next.
    static void Hide();
    /// Empties the queue without running anything.
    static void Clear() { ShowWindows.clear(); }
    static bool CanShowMapUI();

    /// Removes the entries whose owner was destroyed. Runs every frame.
    static void DropOrphans();

private:
    struct Entry {
        Handle owner;
        Action show;
    };

    static void OpenFront();

    static inline std::deque<Entry> ShowWindows;
};

/// Switches its object off again when it is switched on while a popup is queued.
class MapCanvas : public Component {
    void OnEnable() override;
};

} // namespace Game
