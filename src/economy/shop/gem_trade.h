#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Label;
}

namespace Game {

/// A button that offers coins for gems.
class OpenTrade : public Component {
public:
    static void Describe(Table<OpenTrade> table);
    void UI_Trade();

private:
    int mapVal = 0; ///< The world named in the report; the coins go to the one wallet.
    int goldCount = 0, gemCount = 0;
    int level = 0; ///< Which of the window's `levelTexts` shows.
};

/// The window that confirms a trade. The coins fly from its object, which belongs on an overlay canvas.
class ConfirmTrade : public Component {
public:
    static void Describe(Table<ConfirmTrade> table);

    void Show(int map, int gold, int gem, int level);
    void UI_Buy();
    /// `switchWindow` when another window takes over.
    void Close(bool switchWindow);

    static inline Ref<ConfirmTrade> Instance;

private:
    void OnCreate() override { Instance = this; }

    Ref<SceneObject> window;
    Ref<Label> textGold, textGem;
    std::string formatGold = "{0}", formatGem = "{0}";
    std::vector<Ref<SceneObject>> levelTexts;

    int _gemCount = 0, _goldCount = 0;
    bool _trade = false;
};

/// Holds the window that opens when a trade is refused.
class NoEnoughGems : public Component {
public:
    static void Describe(Table<NoEnoughGems> table);
    void Show() { window->SetActive(true); }

    static inline Ref<NoEnoughGems> Instance;

private:
    void OnCreate() override { Instance = this; }

    Ref<SceneObject> window;
};

} // namespace Game
