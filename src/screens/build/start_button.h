#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Keeps its button live exactly while one of the player's parts stands on the grid.
class StartButton : public Component {
    void OnCreate() override;
    void Refresh() const;
};

} // namespace Game
