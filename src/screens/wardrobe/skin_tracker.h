#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Image;
}

namespace Game {

class Skin;

/// A bar, cut into days, that shows how far the daily pass has come toward a skin.
class SkinTracker : public Component {
public:
    static void Describe(Table<SkinTracker> table);

private:
    void OnCreate() override;
    void Show(int day) const;

    Shared<Skin> skin;
    Ref<SceneObject> separatorPrefab, separatorsParent;
    Ref<Image> fillImage;
};

} // namespace Game
