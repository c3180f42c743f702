#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Animation;
class ParticleSystem;
} // namespace Engine

namespace Game {

/// The win screen: it works out the level money, shows the stars one by one, and pays once as the player moves on.
class EndLevelUI : public Component {
public:
    static void Describe(Table<EndLevelUI> table);

    /// What `stars` earn on a level worth `money` of which `paidStars` are paid: half for the first star, a quarter for
    /// each other.
    static int LevelMoney(int money, int paidStars, int stars);

    void UI_NextLevel();
    /// Triples the money for a video; without one, the plain money is paid.
    void UI_Reward();
    /// Moves on and forgets the pending money; the buttons pay it first.
    static void NextLevel();

    static inline int AddedMoney = 0;  ///< The money of this win.
    static inline float MoneyAnim = 0; ///< The running sum while the stars land.
    static inline Event<> OnNextLevel; ///< Loses its subscribers with the screen.
    static inline Event<> OnStarPlaced;

private:
    void OnCreate() override;
    void OnDestroy() override { OnNextLevel.Clear(); }
    Routine LevelEnd(int earnedStars);
    Routine ShowStars(int money, int paidStars, int earnedStars);
    void PayAndLeave(int total);

    Ref<SceneObject> window;
    Ref<ParticleSystem> confettiParticle;
    std::vector<Ref<Animation>> stars; ///< Each clip is one star's arrival.
    Ref<SceneObject> noThanks;         ///< The plain next button, which comes late.
    Ref<SceneObject> moneyStuff;
    Ref<SceneObject> continueButton; ///< Replaces `moneyStuff` when the win earns nothing.

    int _paid = 0; ///< Without the map, the win is paid as the screen opens.
    bool _left = false;
};

/// A label for the win's running sum or, with a multiplier, for the offer.
class EarnedMoneyUI : public Component {
public:
    static void Describe(Table<EarnedMoneyUI> table);

private:
    void Update() override;

    std::string format = "{0}";
    float multipler = 1;
};

} // namespace Game
