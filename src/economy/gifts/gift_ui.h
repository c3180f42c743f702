#pragma once

#include "foundation/prelude.h"

namespace Game {

/// The window that hands over a level's gift. Open it through the popup queue, which it releases.
class GiftUI : public Component {
public:
    static void Describe(Table<GiftUI> table);

    void Show(int money);
    /// Pays a multiple of the gift for a video, and the plain gift when the video fails.
    void UI_Reward();
    /// Pays, and closes when the coins have flown.
    void UI_Close();

    static inline Ref<GiftUI> Instance;
    static inline int GiftMoney = 0;
    static inline int RewardedMoney = 0; ///< Paid on top, after a video.
    /// The gift has just been paid; the window is on its way out.
    static inline Event<> CloseEvent;
    static inline Event<> GiftMoneyChangedEvent;

private:
    void OnCreate() override { Instance = this; }
    void FinishClosing();

    Ref<SceneObject> window;
    Ref<SceneObject> coinsObj; ///< Switched off as the coins fly; `OnShow` brings it back.
    EventList OnShow, OnHide;
    EventList OnPay; ///< For what comes with the coins, and must be saved in the same frame.

    bool _block = false; ///< This gift is paid.
    int _giftsShown = 0; ///< Tells a video whether the window still holds the gift that it was asked for.
};

/// A label with {0} for a multiple of the gift on show.
class GiftMoneyText : public Component {
public:
    static void Describe(Table<GiftMoneyText> table);

private:
    void OnEnable() override;
    void OnDisable() override { GiftUI::GiftMoneyChangedEvent.Unsubscribe(this); }
    void Show();

    std::string format = "{0}";
    int rewardX = 1;
};

} // namespace Game
