#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace Engine {

/// The part of its parent's rectangle that a rectangle holds on to, in fractions from the bottom left. Content writes
/// [minX, minY, maxX, maxY], a point [x, y], or a name such as "Center", "TopLeft", "Stretch" or "StretchTop".
struct Anchors {
    Vec2 min{0.5f}, max{0.5f};

    bool Stretches(int axis) const { return min[axis] != max[axis]; }

    void Read(const Reader& from);
    void Write(const Writer& to) const;
};

/// What a rectangle is laid out in.
enum class Area {
    Parent,
    SafeArea, ///< Its parent, less what notches and system bars take from the canvas.
    Window,   ///< Its parent, plus what the window is wider than the canvas: for backdrops and bars.
};

constexpr std::string_view EnumNames(Area) {
    return "Parent SafeArea Window";
}

/// Gives its object a rectangle, and places the object's origin at that rectangle's pivot. Lengths are canvas units,
/// y up. Moving the object moves the rectangle just as well; scale and rotation stay the object's own.
class RectTransform : public Component {
public:
    static void Describe(Table<RectTransform> table);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size() const;
    /// Resizes about the pivot.
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    /// From the lower anchor to the bottom left corner. Setting it leaves the opposite corner where it is.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    /// From the upper anchor to the top right corner: negative values lie inside.
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);

    const Anchors& GetAnchors() const { return anchor; }
    void SetAnchors(const Anchors& anchors);
    /// In fractions of the size. Unless content gives one, it is the middle of the anchors.
    Vec2 Pivot() const { return pivot.value_or((anchor.min + anchor.max) * 0.5f); }
    /// Layout groups leave it where it is.
    bool IgnoresLayout() const { return ignoreLayout; }

    /// In the object's own space.
    Rect LocalRect() const;
    /// In the parent's space, before the object's own scale and rotation.
    Rect RectInParent() const;
    /// On an overlay canvas this is a screen point.
    Vec3 WorldCenter();
    /// The box around it in screen pixels, on any kind of canvas; empty outside one.
    Rect ScreenRect() const;

    /// Moves it so that the corner of `RectInParent` lies at `corner`.
    void SetCorner(Vec2 corner) { SetShift(corner + Size() * Pivot() - RestPoint()); }
    /// Moves the object to where the rectangle puts it.
    void Place() { SetShift(Shift()); }

protected:
    void OnEnable() override { Place(); }
    void OnFieldsRead() override;

private:
    Rect Frame() const;
    Rect AnchorRect() const;
    /// How far the margins move the pivot.
    Vec2 MarginShift() const;
    /// Where the pivot lies with a `position` of zero.
    Vec2 RestPoint() const;
    /// `position`, or what it has become by a move of the object itself.
    Vec2 Shift() const;
    void SetShift(Vec2 shift);
    void Reshape(Vec2 corner, Vec2 newSize);
    void PlaceTree();

    Anchors anchor;
    std::optional<Vec2> pivot;
    Vec2 position{0};
    Vec2 size{100}; ///< Counts along an axis that does not stretch.
    Vec4 margin{0}; ///< Left, bottom, right, top; counts along an axis that stretches.
    Area area = Area::Parent;
    bool ignoreLayout = false;
    Vec2 placedAt{0}; ///< The local position last given to the object; a field so that copies keep it.
};

} // namespace Engine
