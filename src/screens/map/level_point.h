#pragma once

#include <optional>

#include "screens/popups/block_interactable.h"

namespace Engine {
class Button;
class Image;
class Label;
class Sprite;
} // namespace Engine

namespace Game {

/// One level in the selector. Its template shows a level that is still locked.
class LevelPoint : public Component {
public:
    static void Describe(Table<LevelPoint> table);

    /// Names the object "Level" with the level's number, and queues a gift that is due.
    void Init(int levelId, int mapId);
    void StartLevel();
    /// Marks this level's gift as taken.
    void GetGift();

    /// The point that the tutorial hand is on. It is all that can be used then.
    static inline Ref<LevelPoint> LevelPointTutor;

private:
    void OnDisable() override;

    std::string SaveKey() const;
    bool IsReached() const;
    void QueueGift(int money);
    void ShowReached();
    Routine Teach();

    Shared<Sprite> activeStar, activeLevel, completedLevel;
    std::vector<Ref<Image>> stars;
    Ref<Label> levelText;
    Ref<Image> bodyImage;
    Ref<Button> button;
    Ref<SceneObject> giftObj, contentObj; ///< The first replaces the second on a locked level with a gift.

    int _levelId = 0, _mapId = 0;
    std::optional<UiBlock> _activeTutor;
};

} // namespace Game
