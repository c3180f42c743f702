/*
 * Sizes and places the child rectangles of stacks and grids. Each Arrange() collects the Items(),
 * works out their total extent, lets FitAround() resize the group and only then reads Inner() to
 * align the block of children. That order matters, because fitting changes the rectangle that
 * Inner() is derived from. Y points up, so anything that runs from the top counts downwards from
 * the block's maximum.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/canvas.h"

namespace Engine {
namespace {

/// The length of the gaps between `count` things.
float Gaps(int count, float spacing) {
    // The maximum keeps an empty group at 0 instead of minus one gap.
    return static_cast<float>(std::max(count - 1, 0)) * spacing;
}

} // namespace

void LayoutGroup::Describe(Table<LayoutGroup> table) {
    table.Field<&LayoutGroup::spacing>("spacing");
    table.Field<&LayoutGroup::padding>("padding");
    table.Field<&LayoutGroup::align>("align");
    table.Field<&LayoutGroup::fit>("fit");
}

std::vector<Ref<RectTransform>> LayoutGroup::Items() const {
    std::vector<Ref<RectTransform>> items;
    for (const Ref<SceneObject>& child : Owner().Children()) {
        const Ref<RectTransform> rect = child->Get<RectTransform>();
        if (rect && child->IsActiveSelf() && !rect->IgnoresLayout()) items.push_back(rect);
    }
    return items;
}

Rect LayoutGroup::Inner() const {
    const Rect rect = GetRect().LocalRect();
    return {rect.min + Vec2(padding.x, padding.y), rect.max - Vec2(padding.z, padding.w)};
}

void LayoutGroup::FitAround(int axis, float length) {
    if (!fit) return;
    Vec2 size = GetRect().Size();
    // Padding is left, bottom, right, top, so `axis` and `axis + 2` are the two sides of one
    // direction.
    size[axis] = length + padding[axis] + padding[axis + 2];
    GetRect().SetSize(size);
}

Rect LayoutGroup::Aligned(Vec2 size, const Rect& room) const {
    // A block larger than the room makes the difference negative and sticks out in proportion to
    // the alignment.
    const Vec2 corner = room.min + (room.Size() - size) * align.min;
    return {corner, corner + size};
}

void StackLayout::Describe(Table<StackLayout> table) {
    LayoutGroup::Describe(table);
    table.Field<&StackLayout::direction>("direction");
    table.Field<&StackLayout::expand>("expand");
}

float StackLayout::WidthLeftFor(const RectTransform& item) const {
    // A fitted row takes its width from its children, so it sets them no limit.
    if (direction != StackDirection::Row || fit || item.IgnoresLayout()) return kInfinity;
    float width = Inner().Size().x;
    for (const Ref<RectTransform>& other : Items()) {
        // Each other child brings one gap: in a row 500 wide with spacing 10, two others of 100
        // leave 280.
        if (other.Get() != &item) width -= other->Size().x + spacing.x;
    }
    return width;
}

void StackLayout::Arrange() {
    const int along = direction == StackDirection::Row ? 0 : 1;
    const int across = 1 - along;
    const std::vector<Ref<RectTransform>> items = Items();
    const float gaps = Gaps(static_cast<int>(items.size()), spacing[along]);

    Vec2 total(0);
    total[along] = gaps;
    for (const Ref<RectTransform>& item : items) {
        Vec2 size = item->Size();
        // Three children in 320 with spacing 10 get (320 - 20) / 3 = 100 each.
        if (expand) size[along] = (Inner().Size()[along] - gaps) / static_cast<float>(items.size());
        item->SetSize(size);
        total[along] += size[along];
    }
    FitAround(along, total[along]);

    const Rect inner = Inner();
    // `total` is 0 across the stack, so only the block's extent along it is used below.
    const Rect block = Aligned(total, inner);
    float used = 0;
    for (const Ref<RectTransform>& item : items) {
        const Vec2 size = item->Size();
        Vec2 corner = Aligned(size, inner).min;
        // The corner is the bottom left one, so a column also subtracts the child's own height.
        corner[along] = along == 0 ? block.min.x + used : block.max.y - used - size.y;
        if (item->GetAnchors().Stretches(across)) corner[across] = item->RectInParent().min[across];
        item->SetCorner(corner);
        used += size[along] + spacing[along];
    }
}

void GridLayout::Describe(Table<GridLayout> table) {
    LayoutGroup::Describe(table);
    table.Field<&GridLayout::cellSize>("cellSize");
    table.Field<&GridLayout::columns>("columns");
}

void GridLayout::SetCellSize(Vec2 size) {
    // The exchange returns the old size, so setting the same size again causes no new layout.
    if (std::exchange(cellSize, size) != size) Canvas::InvalidateLayout();
}

void GridLayout::Arrange() {
    constexpr float kTolerance = 0.01f;
    const std::vector<Ref<RectTransform>> items = Items();
    // At least 1, so that the division below cannot be by zero.
    const Vec2 step = glm::max(cellSize + spacing, 1.0f);
    // n cells have n - 1 gaps, so one spacing is added to the width: (320 + 10) / 110 makes 3
    // columns. The tolerance keeps a rounding error from losing the last one.
    const int roomFor = static_cast<int>((Inner().Size().x + spacing.x + kTolerance) / step.x);
    const int perRow = columns > 0 ? columns : std::max(roomFor, 1);
    const int count = static_cast<int>(items.size());
    // Rounds up: 7 items at 3 a row need 3 rows.
    const int rows = (count + perRow - 1) / perRow;

    const Vec2 total = Vec2(perRow, rows) * cellSize + Vec2(Gaps(perRow, spacing.x), Gaps(rows, spacing.y));
    FitAround(1, total.y);
    const Rect block = Aligned(total, Inner());
    const Vec2 first(block.min.x, block.max.y - cellSize.y);
    for (int index = 0; index < count; ++index) {
        items[index]->SetSize(cellSize);
        // With 3 a row, index 4 lands one step right and one step down.
        items[index]->SetCorner(first + Vec2(index % perRow, -(index / perRow)) * step);
    }
}

} // namespace Engine
