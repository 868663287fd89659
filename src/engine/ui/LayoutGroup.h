#pragma once

#include "engine/ui/UiRect.h"

#include <span>
#include <vector>

namespace Lumo
{

/// Tells a layout group that an element wants another height than the one it has.
class LayoutElement : public Component
{
public:
    float minHeight = 0;
    float preferredHeight = 0;
};

/// Places the active children that have a rectangle. It does so again, before drawing, when they or their sizes have
/// changed, and not otherwise: a child may be animated away from its place.
class LayoutGroup : public Component
{
public:
    Margins padding;
    /// Where the children gather when there is room to spare.
    Vec2 childAlignment = Anchor::CENTER;
    /// Resizes the group's own rectangle around its children.
    bool fitWidth = false;
    bool fitHeight = false;

    /// Arranges now, for code that reads the children's places at once.
    void Arrange();
    /// For a changed setting.
    void MarkDirty() { m_Dirty = true; }
    /// Once a frame, for every live group.
    static void ArrangeChanged();

    void OnCreate() override;

protected:
    using Children = std::span<UiRect* const>;

    /// The room that the children take, without the padding.
    virtual Vec2 Measure(Children children) const = 0;
    virtual void Place(Children children) = 0;

    /// The top left corner, in the group's space, of an aligned block of that size.
    Vec2 StartOf(Vec2 blockSize) const;
    static void PutAt(UiRect& child, Vec2 topLeft);
    /// A layout element's, else the rectangle's own.
    static Vec2 PreferredSize(const UiRect& child);

private:
    struct Entry
    {
        LifeToken rect;
        Vec2 size;
        bool operator==(const Entry&) const = default;
    };

    std::vector<UiRect*> ActiveChildren() const;
    std::vector<Entry> Snapshot() const;
    bool ArrangeIfChanged();

    std::vector<Entry> m_Arranged;
    bool m_Dirty = true;
};

enum class Axis
{
    Horizontal,
    Vertical
};

/// One row from the left, or one column from the top.
class LineLayout : public LayoutGroup
{
public:
    explicit LineLayout(Axis direction, float gap = 0) : axis(direction), spacing(gap) {}

    Axis axis;
    float spacing;

private:
    Vec2 Measure(Children children) const override;
    void Place(Children children) override;
};

/// Rows of equal cells from the top, each child in the middle of its own. A short last row is aligned by itself.
class GridLayout : public LayoutGroup
{
public:
    int columns = 1;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};

private:
    Vec2 Measure(Children children) const override;
    void Place(Children children) override;
    Vec2 BlockSize(int columnCount, int rowCount) const;
};

} // namespace Lumo
