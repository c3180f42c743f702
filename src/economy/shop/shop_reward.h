#pragma once

#include "engine/core/clock.h"
#include "foundation/prelude.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Game {

/// The values are stored.
enum class DailyRewardStatus { Free, Reward, Wait };

/// The shop's daily coins: some for free, then more for a video, then a wait until midnight.
class ShopReward : public Component {
public:
    static constexpr const char* StateKey = "DailyRewardStatus";
    static constexpr const char* LastTimeKey = "LastGameTimeReward";

    static void Describe(Table<ShopReward> table);
    void UI_Get();

private:
    void OnCreate() override;
    void Update() override;

    void Show();
    void TransitToReward();
    void TransitToWait();
    void Enter(DailyRewardStatus status, int multiple);
    void OfferVideo();
    void FlyCoins() const;

    int page = 0; ///< Of the menu.
    int partCost = 0;
    int freeMult = 0, rewardMult = 0; ///< The two amounts, in multiples of `partCost`.
    Ref<Label> timer, costText;
    EventList OnFree, OnReward, OnWait;

    Ref<Button> _button;
    LocalTime _targetTime;
    DailyRewardStatus _status = DailyRewardStatus::Free;
    int _cost = 0;
};

} // namespace Game
