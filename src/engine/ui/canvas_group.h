#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// Fades, clips or hides from the pointer its object and everything below it.
class CanvasGroup : public Widget {
public:
    static void Describe(Table<CanvasGroup> table);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    void SetCatchesPointer(bool value) { catchesPointer = value; }

    void Affect(UiContext& context) const override;

private:
    float alpha = 1;
    bool catchesPointer = true;
    bool clip = false;
};

} // namespace Engine
