#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Makes the menu header taller by the screen's top inset.
class HeaderHeightAuto : public Component {
public:
    static void Describe(Table<HeaderHeightAuto> table);

    static inline float Height = 0;

private:
    void OnFirstRun() override { Update(); }
    void Update() override;

    float defSize = 0; ///< The height on a screen without an inset.
};

/// Keeps its rectangle below the menu header.
class ContentOffset : public Component {
    void Update() override;
};

} // namespace Game
