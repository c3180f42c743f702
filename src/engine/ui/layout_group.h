#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// Places its active children in sibling order, from the left and from the top.
class LayoutGroup : public Widget {
public:
    static void Describe(Table<LayoutGroup> table);

protected:
    std::vector<Ref<RectTransform>> Items() const;
    /// The own rectangle without the padding.
    Rect Inner() const;
    /// With `fit`, sizes the own rectangle along `axis` to hold this much content.
    void FitAround(int axis, float length);
    /// Where a block of `size` lies in `room`.
    Rect Aligned(Vec2 size, const Rect& room) const;

    Vec2 spacing{0};
    bool fit = false;

private:
    Vec4 padding{0}; ///< Left, bottom, right, top.
    Anchors align;   ///< The point of the rectangle that the children keep to.
};

enum class StackDirection { Row, Column };

constexpr std::string_view EnumNames(StackDirection) {
    return "Row Column";
}

/// One row or column. Across it a child is aligned, unless its anchors stretch that way.
class StackLayout : public LayoutGroup {
public:
    static void Describe(Table<StackLayout> table);

    /// The width that the other children of a row leave to `item`; infinite where nothing limits it.
    float WidthLeftFor(const RectTransform& item) const;

    void Arrange() override;

private:
    StackDirection direction = StackDirection::Row;
    bool expand = false; ///< The children share the whole length equally.
};

/// Rows of equal cells; `fit` sets its height.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Table<GridLayout> table);

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 size);

    void Arrange() override;

private:
    Vec2 cellSize{100};
    int columns = 0; ///< 0 takes as many as there is room for.
};

} // namespace Engine
