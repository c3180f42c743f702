#pragma once

#include <map>

#include "foundation/prelude.h"

namespace Game {

/// The tab of a menu page, with a dot that lasts from run to run.
class PageButton : public Component {
public:
    static void Describe(Table<PageButton> table);

    /// Switches a page's dot on, also for a tab that does not exist yet. With `offAutoHide` using the tab leaves it on.
    static void Notify(int page, bool offAutoHide);
    /// Does nothing without a tab.
    static void OffNotify(int page);

    void UI_Open();

private:
    void OnCreate() override;
    void OnDestroy() override { PageButtons.erase(page); }

    int page = 0;
    Ref<SceneObject> notifier;

    bool _offAutoNotify = false;
    static inline std::map<int, Ref<PageButton>> PageButtons;
};

} // namespace Game
