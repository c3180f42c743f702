#pragma once

#include <array>

#include "engine/ui/widget.h"

namespace Engine {

struct FlatVertex;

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

protected:
    /// The colour, faded and dimmed as `context` asks.
    Color ColorIn(const UiContext& context) const;
    /// The corners of `rect` on the screen, in order around it, showing `uv`.
    static std::array<FlatVertex, 4> Quad(const UiContext& context, const Rect& rect, const Rect& uv, Color tint);

private:
    Color color = kWhite;
    bool catchesPointer = false;
};

} // namespace Engine
