#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace Engine {

class Painter;

/// What an object of a canvas inherits from those above it.
struct UiContext {
    glm::mat3 toScreen{1};         ///< From the object's own space to screen pixels.
    std::optional<Rect> clip = {}; ///< Screen pixels.
    float alpha = 1;
    bool catchesPointer = true;
    bool dimmed = false; ///< Part of a button that cannot be pressed.

    Vec2 ToScreen(Vec2 point) const { return toScreen * Vec3(point, 1); }
    Rect ToScreen(const Rect& rect) const;
    /// Screen pixels to one unit.
    float PixelScale() const;
    void ScaleAbout(Vec2 point, Vec2 scale);
    void ClipTo(const Rect& rect);
    /// The part of `rect` that is on the screen and inside the clip, in pixels.
    Rect VisiblePart(const Rect& rect) const;
};

/// A component that takes part in a canvas. Its object needs a `RectTransform`.
class Widget : public Component {
public:
    RectTransform& GetRect() const;

    /// Sizes its own rectangle or places those of its children, which have been arranged already.
    virtual void Arrange() {}
    /// Changes what its object and all below it inherit.
    virtual void Affect(UiContext& /*context*/) const {}
    /// The same for looks alone: the pointer never sees these changes.
    virtual void Animate(UiContext& /*context*/) const {}
    virtual void Paint(Painter& /*painter*/, const UiContext& /*context*/) {}
    /// Whether a pointer in its rectangle stops here.
    virtual bool CatchesPointer() const { return false; }

protected:
    void OnCreate() override { GetRect(); }
    void OnEnable() override;
    void OnFieldsRead() override;
};

} // namespace Engine
