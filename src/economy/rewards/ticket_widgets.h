#pragma once

#include "engine/assets/assets.h"
#include "foundation/prelude.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Game {

/// The two looks of a reward button's icon.
class RewardIcons : public Asset {
public:
    static void Describe(Table<RewardIcons> table);

    Shared<Sprite> RewardSprite, TicketSprite;
    Color RewardColor = kWhite, TicketColor = kWhite;
};

/// Makes the image beside it show what will pay for a reward: a ticket while the player has one, else a video.
class TicketRewardIcon : public Component {
public:
    static void Describe(Table<TicketRewardIcon> table);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Shared<RewardIcons> rewardIcons;

    Ref<Image> _image;
};

/// Writes the number of tickets into the label beside it.
class TicketCountText : public Component {
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
};

/// Keeps its object on exactly while the player has a ticket.
class TicketHider : public Component {
    void OnCreate() override;
    void Refresh();
};

/// Marks where granted tickets fly to. The one switched on last counts.
class TicketAnimTarget : public Component {
public:
    static inline Ref<SceneObject> Target;

private:
    void OnEnable() override { Target = &Owner(); }
};

} // namespace Game
