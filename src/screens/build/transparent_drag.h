#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Graphic;
}

namespace Game {

/// Fades the graphics below it while a part is being dragged.
class TransparentDrag : public Component {
public:
    static void Describe(Table<TransparentDrag> table);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Recolor(bool dragging) const;

    float alpha = 1;

    std::vector<std::pair<Ref<Graphic>, Color>> _colors; ///< As they were at creation.
};

} // namespace Game
