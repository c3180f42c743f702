#pragma once

#include "vehicle/parts/main_part.h"

namespace Game {

/// A frame block. It joins other frame blocks, and boxes that are at least as strong as it is.
class GridPart : public Part {
private:
    bool CheckNeighborRule(const Part& neighbor) const override {
        return IsA<GridPart>(neighbor) || IsA<MainPart>(neighbor);
    }
    bool YieldsToWeaker() const override { return true; }
};

} // namespace Game
