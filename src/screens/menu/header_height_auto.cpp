/*
 * Sets the header's height anew on every update and shares it through a static, from which
 * `ContentOffset` lowers the top of its own rectangle.
 */
#include "screens/menu/header_height_auto.h"

#include "engine/input/screen.h"
#include "engine/ui/rect_transform.h"

namespace Game {

void HeaderHeightAuto::Describe(Table<HeaderHeightAuto> table) {
    table.Field<&HeaderHeightAuto::defSize>("defSize");
}

void HeaderHeightAuto::Update() {
    // The safe area counts from the bottom: if it ends at 2300 on a screen 2400 high, the header
    // grows by 100.
    const float topInset = static_cast<float>(Screen::Height()) - Screen::SafeArea().max.y;
    Height = defSize + std::max(0.0f, topInset);
    Owner().Get<RectTransform>()->SetHeight(Height);
}

void ContentOffset::Update() {
    RectTransform& rect = *Owner().Get<RectTransform>();
    rect.SetOffsetMax({rect.OffsetMax().x, -HeaderHeightAuto::Height});
}

} // namespace Game
