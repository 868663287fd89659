/*
 * Finds the groups whose children have changed and arranges them again. Each group compares a
 * fresh snapshot of its own and its children's sizes with the one kept from its last arrangement;
 * a difference, or the dirty flag, leads to Arrange. That measures the children, fits the group's
 * rectangle, lets the subclass place them and renews the snapshot. Places are computed with y
 * growing upward.
 */
#include "engine/ui/LayoutGroup.h"

namespace Lumo
{
namespace
{

/// A group that fits its children may resize one that has been arranged already; this is how deep that is followed.
constexpr int MAX_PASSES = 4;

std::vector<Ref<LayoutGroup>> s_Groups;

} // namespace

void LayoutGroup::OnCreate()
{
    s_Groups.emplace_back(this);
}

void LayoutGroup::ArrangeChanged()
{
    std::erase_if(s_Groups, [](const Ref<LayoutGroup>& group) { return !group; });
    bool changed = true;
    // A parent arranged before its child group sees the child's new size only in the next pass,
    // through its snapshot. A pass that changes nothing ends the loop early.
    for (int pass = 0; changed && pass < MAX_PASSES; ++pass)
    {
        changed = false;
        for (const Ref<LayoutGroup>& group : s_Groups)
            changed |= group->IsLive() && group->ArrangeIfChanged();
    }
}

bool LayoutGroup::ArrangeIfChanged()
{
    if (!m_Dirty && Snapshot() == m_Arranged)
        return false;
    Arrange();
    return true;
}

void LayoutGroup::Arrange()
{
    const std::vector<UiRect*> children = ActiveChildren();
    UiRect& rect = UiRect::Of(Owner());
    const Vec2 needed = Measure(children) + padding.Total();
    // Comes before placing, since StartOf aligns within the group's current rectangle.
    rect.SetSize({fitWidth ? needed.x : rect.Size().x, fitHeight ? needed.y : rect.Size().y});
    Place(children);
    // Taken last, because fitting and placing can change the sizes it holds; an earlier snapshot
    // would differ at the next check and arrange again.
    m_Arranged = Snapshot();
    m_Dirty = false;
}

std::vector<UiRect*> LayoutGroup::ActiveChildren() const
{
    std::vector<UiRect*> children;
    for (const Object* child : Owner().Children())
        if (auto* rect = child->Get<UiRect>(); rect && child->IsActiveSelf() && !child->IsBeingDestroyed())
            children.push_back(rect);
    return children;
}

std::vector<LayoutGroup::Entry> LayoutGroup::Snapshot() const
{
    std::vector<Entry> entries{{Life(), UiRect::Of(Owner()).Size()}};
    for (const UiRect* child : ActiveChildren())
        entries.push_back({child->Life(), PreferredSize(*child)});
    return entries;
}

Vec2 LayoutGroup::StartOf(Vec2 blockSize) const
{
    const Rect area = UiRect::Of(Owner()).LocalRect();
    const Vec2 spare = area.Size() - padding.Total() - blockSize;
    // With no padding, a 100 by 40 block centred in an area from (0, 0) to (300, 200) has (200,
    // 160) to spare, so its top left corner is (0, 40) + (100, 80) = (100, 120).
    return area.min + Vec2{padding.left, padding.bottom + blockSize.y} + spare * childAlignment;
}

void LayoutGroup::PutAt(UiRect& child, Vec2 topLeft)
{
    const Rect own = child.LocalRect();
    child.Owner().SetLocalPosition(topLeft - Vec2{own.min.x, own.max.y});
}

Vec2 LayoutGroup::PreferredSize(const UiRect& child)
{
    const auto* element = child.Owner().Get<LayoutElement>();
    return {child.Size().x, element ? std::max(element->minHeight, element->preferredHeight) : child.Size().y};
}

Vec2 LineLayout::Measure(Children children) const
{
    const int along = int(axis);
    const int across = 1 - along;
    Vec2 size{0, 0};
    for (const UiRect* child : children)
    {
        const Vec2 wanted = PreferredSize(*child);
        size[along] += wanted[along] + (child == children.front() ? 0 : spacing);
        size[across] = std::max(size[across], wanted[across]);
    }
    return size;
}

void LineLayout::Place(Children children)
{
    Vec2 next = StartOf(Measure(children));
    for (UiRect* child : children)
    {
        const Vec2 size = PreferredSize(*child);
        const Vec2 alone = StartOf(size);
        child->SetSize(size);
        PutAt(*child, axis == Axis::Horizontal ? Vec2{next.x, alone.y} : Vec2{alone.x, next.y});
        // Both coordinates advance, but only the one along the axis is read.
        next += Vec2{size.x + spacing, -size.y - spacing};
    }
}

Vec2 GridLayout::BlockSize(int columnCount, int rowCount) const
{
    // Three cells of 100 with gaps of 10 take 3 * 110 - 10 = 320. Without columns the last gap
    // must not be subtracted, hence the zero case.
    return columnCount > 0 ? Vec2{columnCount, rowCount} * (cellSize + spacing) - spacing : Vec2{0, 0};
}

Vec2 GridLayout::Measure(Children children) const
{
    const int count = int(children.size());
    // Rows round up: 7 children in 3 columns need 3 rows. The division requires at least one
    // column.
    return BlockSize(std::min(count, columns), (count + columns - 1) / columns);
}

void GridLayout::Place(Children children)
{
    const int count = int(children.size());
    const float top = StartOf(Measure(children)).y;
    for (int i = 0; i < count; ++i)
    {
        const int row = i / columns;
        const float left = StartOf(BlockSize(std::min(columns, count - row * columns), 1)).x;
        const Vec2 inward = Vec2{i % columns, row} * (cellSize + spacing) + (cellSize - children[i]->Size()) / 2.f;
        PutAt(*children[i], {left + inward.x, top - inward.y});
    }
}

} // namespace Lumo
