#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// A widget that is painted in a colour.
class Graphic : public Widget {
public:
    static void Describe(Table<Graphic> table);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Off unless set. A graphic that catches the pointer does so even while its colour is clear.
    bool CatchesPointer() const override { return catchesPointer; }
    void SetCatchesPointer(bool value) { catchesPointer = value; }

private:
    Color color = kWhite;
    bool catchesPointer = false;
};

} // namespace Engine
