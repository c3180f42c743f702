#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Label;
}

namespace Game {

/// Tells the player, over every screen, while progress cannot be saved, and once more when it is saved again; the
/// game goes on meanwhile. It stands in the first scene and outlives every scene load.
class SaveNotice : public Component {
public:
    static void Describe(Table<SaveNotice> table);

private:
    void OnCreate() override;
    void Update() override;
    void Show(std::string text);

    Ref<SceneObject> notice; ///< Switched on while there is something to say.
    Ref<Label> label;
    std::string failing;      ///< {0} is why, as the save store puts it ("the disk is full").
    std::string savedAgain;   ///< Shown for `savedAgainTime` once saving works again.
    float savedAgainTime = 0; ///< Seconds, on real time.

    std::string _problem;
    float _hideIn = 0; ///< Real seconds until the note that saving works again goes; 0 while there is none.
};

} // namespace Game
