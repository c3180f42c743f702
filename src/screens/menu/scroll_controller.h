#pragma once

#include "engine/core/ease.h"
#include "foundation/prelude.h"

namespace Engine {
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Game {

/// Turns the pages of a horizontal scroll view for a row of buttons. The input is blocked while it moves.
class ScrollController : public Component {
public:
    static void Describe(Table<ScrollController> table);
    void SelectPage(int page);

private:
    int pageCount = 1;
    Ref<ScrollView> scrollView;
    float durationAnim = 0.3f; ///< Seconds.
    Ease easeAnim = Ease::OutCubic;
    Ref<RectTransform> highlighter; ///< Optional; its anchored x is `highlighterStep` for each page.
    float highlighterStep = 0;
};

} // namespace Game
