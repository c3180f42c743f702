#pragma once

#include "engine/assets/assets.h"
#include "foundation/prelude.h"

namespace Engine {
class Sprite;
}

namespace Game {

class ButtonColors : public Asset {
public:
    static void Describe(Table<ButtonColors> table);
    static const ButtonColors& Instance();

    Shared<Sprite> Alternative;
};

/// Gives the image beside it the alternative look, if a remote flag is on when it is created.
class ColorChanger : public Component {
public:
    static void Describe(Table<ColorChanger> table);

private:
    void OnCreate() override;

    std::string key;
};

} // namespace Game
