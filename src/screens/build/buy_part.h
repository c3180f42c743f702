#pragma once

#include "foundation/prelude.h"
#include "telemetry/construct_anal.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Game {

class ButtonRewardChecker;
class Part;

/// Sells one part into the merge zone: for coins, for a video when coins are short, or for free at the start of a
/// later world.
class BuyPart : public Component {
public:
    static void Describe(Table<BuyPart> table);

    void UI_Buy();
    void UI_RewardBuy();
    void UpdateState();
    static void UpdateStateAll() { OnUpdateStateAll(); }

    /// The ad placement of this button.
    const std::string& AnalReward() const;

    Ref<Part> part; ///< The template that is sold.
    int price = 0;

    static inline Event<> BeforeBuyPartEvent;
    static inline Event<ConstructAnal::Reason, Ref<Part>> BuyPartEvent;
    static inline Event<> OnUpdateStateAll;

private:
    void OnCreate() override;
    void OnFirstRun() override { UpdateState(); }
    void StopListening();
    bool IsFreeStartPart() const;
    bool OffersVideo() const;
    void Buy(ConstructAnal::Reason reason);

    Ref<Button> button, rewardButton; ///< One of the two is shown.
    Ref<Label> textCost;
    Ref<SceneObject> freeTag; ///< Shown while the part is free; optional.
    std::string partName;     ///< What its buys are counted under.
    Ref<ButtonRewardChecker> buttonRewardChecker;

    int _buyCount = 0;
    bool _free = false;
};

} // namespace Game
