#pragma once

#include <functional>

#include "engine/core/ease.h"
#include "foundation/prelude.h"

namespace Engine {
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Game {

/// The main menu: a row of pages between a header and a row of tabs.
class MenuController : public Component {
public:
    static void Describe(Table<MenuController> table);

    /// `onEnd` runs when the page has arrived. While the input is blocked nothing happens at all.
    void ChangePage(int page, std::function<void()> onEnd = {});

    int ShopPage = 0;

    static inline Ref<MenuController> Instance;
    static inline Event<int> ChangePageEvent;

private:
    void OnFieldsRead() override;
    void OnCreate() override { Instance = this; }
    void OnFirstRun() override;

    /// The anchored x at which `selector` lies under the page's tab.
    float SelectorX(int page) const;
    void SetContainerTop(float offset) const;
    void SlideHeader(bool hide);

    int pageCount = 1;
    int mapPage = 0; ///< Shown first.
    Ref<ScrollView> scrollRect;
    float animTime = 0.3f; ///< Seconds.
    Ease animEase = Ease::OutCubic;
    Ref<RectTransform> selector;      ///< The highlight under the current tab.
    Ref<RectTransform> mainContainer; ///< Holds the pages; its top makes room for the header.
    Ref<RectTransform> headerRect;
    std::vector<bool> hideHeader;            ///< By page.
    std::vector<Ref<RectTransform>> centres; ///< The tabs, by page.

    bool _hidedHeader = false;
};

/// For a button that leads to a page.
class MenuPageChanger : public Component {
public:
    static void Describe(Table<MenuPageChanger> table);
    static void UI_ChangePage(int page) { MenuController::Instance->ChangePage(page); }
};

/// Grows its object on the way to some pages, and shrinks it away for the others.
class MenuChangePageHandler : public Component {
public:
    static void Describe(Table<MenuChangePageHandler> table);

private:
    void OnEnable() override { MenuController::ChangePageEvent.Subscribe(this, &MenuChangePageHandler::Follow); }
    void OnDisable() override { MenuController::ChangePageEvent.Unsubscribe(this); }
    void Follow(int page);

    std::vector<int> activePages;
    float animTime = 0.3f; ///< Seconds.
    Ease animEase = Ease::OutCubic;
};

} // namespace Game
